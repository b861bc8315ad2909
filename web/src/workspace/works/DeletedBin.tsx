import { useTranslation } from "react-i18next";
import type { DeletedProjectEntry } from "../../api/types";
import { Button, EmptyState, LoadingState } from "../../ui";

export interface DeletedBinProps {
  entries: readonly DeletedProjectEntry[];
  loading: boolean;
  /** A drama action runs: every restore waits. */
  busy: boolean;
  restoringId: number | null;
  onRestore: (id: number) => void;
}

/** Dramas deleted in the last 30 days, each with a way back. */
export function DeletedBin({ entries, loading, busy, restoringId, onRestore }: DeletedBinProps) {
  const { t } = useTranslation();
  if (entries.length === 0) {
    return loading ? (
      <LoadingState label={t("common:normal.loading")} />
    ) : (
      <EmptyState title={t("drama:trash.entry")} body={t("drama:trash.empty")} />
    );
  }
  return (
    <ul className="works-bin">
      {entries.map((entry) => {
        const title = entry.title?.trim() || `Sorvanta · ${entry.id}`;
        return (
          <li key={entry.id} className="works-bin-entry">
            <span className={`works-bin-cover cover-${entry.id % 2 === 1 ? "noir" : "ember"}`} />
            <span className="works-bin-text">
              <strong>{title}</strong>
              <span>{t("drama:trash.daysLeft", { count: entry.daysLeft })}</span>
            </span>
            <Button
              disabled={busy}
              busy={restoringId === entry.id}
              aria-label={`${t("drama:trash.restore")} · ${title}`}
              onClick={() => onRestore(entry.id)}
            >
              {t("drama:trash.restore")}
            </Button>
          </li>
        );
      })}
    </ul>
  );
}
