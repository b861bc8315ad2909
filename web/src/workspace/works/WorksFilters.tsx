import { useTranslation } from "react-i18next";
import { Icon, IconButton, type WorksTypeFilter } from "../../ui";
import { statusChoices, type StatusFilter } from "./worksRules";

const typeLabels: Record<WorksTypeFilter, string> = {
  all: "drama:gallery.filterAll",
  drama: "drama:works.dramaKind",
  clip: "drama:works.clipKind",
  collections: "drama:works.collectionKind",
};

const statusLabels: Record<Exclude<StatusFilter, "all">, string> = {
  working: "drama:gallery.filterOngoing",
  review: "drama:gallery.statusReview",
  finished: "drama:gallery.statusCompleted",
};

export interface WorksFiltersProps {
  typeFilter: WorksTypeFilter;
  statusFilter: StatusFilter;
  counts: Record<WorksTypeFilter, string>;
  connected: boolean;
  refreshing: boolean;
  showBin: boolean;
  binCount: number;
  onType: (filter: WorksTypeFilter) => void;
  onStatus: (filter: StatusFilter) => void;
  onRefresh: () => void;
  onToggleBin: () => void;
}

export function WorksFilters(props: WorksFiltersProps) {
  const { t } = useTranslation();
  const { typeFilter, statusFilter, connected } = props;
  return (
    <div className="works-filters">
      <div className="works-type-row" role="group" aria-label={t("works.typeFilter")}>
        {(Object.keys(typeLabels) as WorksTypeFilter[]).map((filter) => (
          <button
            key={filter}
            type="button"
            className={filter === typeFilter && !props.showBin ? "chip is-active" : "chip"}
            aria-pressed={filter === typeFilter && !props.showBin}
            onClick={() => props.onType(filter)}
          >
            {t(typeLabels[filter])}
            <span className="chip-meta">{props.counts[filter]}</span>
          </button>
        ))}
        {connected && (
          <IconButton
            icon="refresh"
            label={t("works.refresh")}
            disabled={props.refreshing}
            onClick={props.onRefresh}
          />
        )}
      </div>
      <div className="works-status-row">
        {!props.showBin && statusChoices(typeFilter).length > 0 && (
          <div role="group" aria-label={t("works.statusFilter")}>
            {statusChoices(typeFilter).map((filter) => (
              <button
                key={filter}
                type="button"
                className={filter === statusFilter ? "chip is-active" : "chip"}
                aria-pressed={filter === statusFilter}
                onClick={() => props.onStatus(filter === statusFilter ? "all" : filter)}
              >
                {t(statusLabels[filter as Exclude<StatusFilter, "all">])}
              </button>
            ))}
          </div>
        )}
        {connected && (
          <button
            type="button"
            className={props.showBin ? "chip works-bin-toggle is-active" : "chip works-bin-toggle"}
            aria-pressed={props.showBin}
            onClick={props.onToggleBin}
          >
            <Icon name="trash" size={14} />
            {t(props.showBin ? "drama:trash.back" : "drama:trash.entry")}
            <span className="chip-meta">{props.binCount}</span>
          </button>
        )}
      </div>
    </div>
  );
}
