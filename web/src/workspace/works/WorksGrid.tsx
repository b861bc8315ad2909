import { useTranslation } from "react-i18next";
import type { ExportTarget } from "../../api";
import type { ClipTask } from "../../api/types";
import { Button, EmptyState, LoadingState } from "../../ui";
import { ClipCard } from "./ClipCard";
import { DramaCard } from "./DramaCard";
import type { WorkItem } from "./worksRules";

export interface WorksGridProps {
  items: readonly WorkItem[];
  connected: boolean;
  /** The type filter shows clips ("all" or "clip"). */
  clipsInView: boolean;
  /** Signed out with the clip filter: the sign-in panel says it all. */
  hideEmpty: boolean;
  historyLoading: boolean;
  focusedClipId: number | null;
  expandedClipId: number | null;
  saveKey: string | null;
  dramaBusy: boolean;
  moreHistory: boolean;
  loadingMore: boolean;
  loadMoreError: boolean;
  onLoadMore: () => void;
  onToggleExpanded: (id: number) => void;
  onSaveClip: (clip: ClipTask) => void;
  onDeleteClip: (clip: ClipTask) => void;
  onOpenProject: (projectId: string) => void;
  onExport: (target: ExportTarget) => void;
  onDeleteProject: (projectId: string) => void;
  onPreview: (url: string, title: string) => void;
  onConnect: () => void;
  onError: (error: unknown) => void;
}

export function WorksGrid(props: WorksGridProps) {
  const { t } = useTranslation();
  const { items, connected } = props;
  return (
    <>
      {items.length > 0 && (
        <ul className="works-grid">
          {items.map((item) =>
            item.kind === "drama" ? (
              <li key={`drama-${item.project.id}`}>
                <DramaCard
                  project={item.project}
                  connected={connected}
                  exportsDisabled={props.saveKey !== null}
                  deleteDisabled={props.dramaBusy}
                  onOpen={() => props.onOpenProject(item.project.id)}
                  onExport={props.onExport}
                  onDelete={() => props.onDeleteProject(item.project.id)}
                  onError={props.onError}
                />
              </li>
            ) : (
              <li key={`clip-${item.clip.id}`}>
                <ClipCard
                  clip={item.clip}
                  focused={item.clip.id === props.focusedClipId}
                  expanded={item.clip.id === props.expandedClipId}
                  saving={props.saveKey === `clip-${item.clip.id}`}
                  saveBlocked={props.saveKey !== null}
                  onToggleExpanded={() => props.onToggleExpanded(item.clip.id)}
                  onSave={() => props.onSaveClip(item.clip)}
                  onDelete={() => props.onDeleteClip(item.clip)}
                  onPreview={props.onPreview}
                  onError={props.onError}
                />
              </li>
            ),
          )}
        </ul>
      )}
      {props.clipsInView && connected && props.moreHistory && (
        <div className="works-more">
          <Button
            busy={props.loadingMore}
            busyLabel={t("quickClipHistory.loadingMore")}
            onClick={props.onLoadMore}
          >
            {t(props.loadMoreError ? "drama:common.retry" : "quickClipHistory.loadMore")}
          </Button>
        </div>
      )}
      {props.clipsInView && !connected && (
        <EmptyState
          title={t("works.clipsSignInTitle")}
          body={t("works.clipsSignInBody")}
          action={<Button onClick={props.onConnect}>{t("nav.account")}</Button>}
        />
      )}
      {items.length === 0 &&
        !props.hideEmpty &&
        (props.historyLoading ? (
          <LoadingState label={t("common:normal.loading")} />
        ) : (
          <EmptyState title={t("works.empty")} body={t("works.emptyBody")} />
        ))}
    </>
  );
}
