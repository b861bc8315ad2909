import { useTranslation } from "react-i18next";
import type { WorkspaceProject } from "../../api/models";
import { Icon, Logline } from "../../ui";
import { CastingPanel } from "./CastingPanel";
import { ConfirmPanel } from "./ConfirmPanel";
import { EpisodeEditDialog } from "./EpisodeEditDialog";
import { mergedUp, scriptPriceOf, skipped, withEdit } from "./outlineEdits";
import { OutlineEpisodes } from "./OutlineEpisodes";
import { OutlineWaiting } from "./OutlineWaiting";
import { useOutlineReview, type OutlineReviewActions } from "./useOutlineReview";
import "./outline-review.css";

export interface OutlineReviewProps extends OutlineReviewActions {
  project: WorkspaceProject;
  onManageCharacters: () => void;
  onOpenSettings: () => void;
}

/** A project at its outline: being written, waiting for review, or failed. */
export function OutlineReview({
  project,
  onManageCharacters,
  onOpenSettings,
  ...actions
}: OutlineReviewProps) {
  const { t } = useTranslation();
  const review = useOutlineReview(project, actions);
  const { episodes, busy } = review;

  let body;
  if (project.remoteStatus === "failed") {
    body = (
      <section className="outline-failed" role="alert">
        <p className="section-kicker">{t("drama:outline.title")}</p>
        <h2>{t("drama:outline.failed")}</h2>
        <p>{project.remoteErrorMessage?.trim() || t("drama:common.netRetry")}</p>
      </section>
    );
  } else if (!review.ready) {
    body = <OutlineWaiting project={project} />;
  } else {
    const price = scriptPriceOf(project);
    body = (
      <div className="outline-review-body">
        <header className="outline-header">
          <div>
            <p className="section-kicker">{t("drama:outline.title")}</p>
            <h2 title={project.title}>{project.title}</h2>
            <Logline text={project.logline} />
          </div>
          <button type="button" className="secondary-button" onClick={onOpenSettings}>
            <Icon name="settings" size={15} />
            {t("palette.settings")}
          </button>
        </header>
        <div className="outline-columns">
          <OutlineEpisodes
            episodes={episodes}
            busy={busy !== ""}
            saving={busy === "outline"}
            onEdit={(index) => review.setEditing(index)}
            onMergeUp={(index) => void review.saveOutline(mergedUp(episodes, index))}
            onSkip={(index) => {
              const rest = skipped(episodes, index);
              if (rest) void review.saveOutline(rest);
              else review.setError(t("drama:outline.lastOne"));
            }}
          />
          <div className="outline-side">
            <CastingPanel
              characters={project.characters ?? []}
              roster={review.roster}
              busy={busy !== ""}
              onAssign={(characterId, castId) => void review.assign(characterId, castId)}
              onManageCharacters={onManageCharacters}
            />
            <ConfirmPanel
              shortFilm={project.format === "Short film"}
              episodeCount={episodes.length}
              price={price}
              ending={review.ending}
              onEndingChange={review.setEnding}
              busy={busy !== ""}
              confirming={busy === "confirm"}
              confirmOpen={review.confirmOpen}
              error={review.error}
              onOpenConfirm={() => review.setConfirmOpen(true)}
              onCloseConfirm={() => review.setConfirmOpen(false)}
              onConfirm={() => void review.confirm()}
            />
          </div>
        </div>
        <EpisodeEditDialog
          episode={review.editing !== null ? (episodes[review.editing] ?? null) : null}
          saving={busy === "outline"}
          onClose={() => review.setEditing(null)}
          onSave={(title, synopsis) => {
            if (review.editing !== null) {
              void review.saveOutline(withEdit(episodes, review.editing, title, synopsis));
            }
          }}
        />
      </div>
    );
  }

  return (
    <main className="outline-review form-panel">
      <div className="window-drag-strip" data-window-drag-region="" />
      {body}
    </main>
  );
}
