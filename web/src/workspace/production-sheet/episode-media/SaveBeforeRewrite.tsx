import { useTranslation } from "react-i18next";
import { Button } from "../../../ui";
import { assembledVideoOf, savableShots } from "./mediaFigures";
import type { EpisodeMediaProps } from "./mediaState";
import { saveEpisodeVideo, saveShotVideo } from "./saveFiles";

/** Before a rewrite that replaces the videos: a chance to save them. It never confirms. */
export function SaveBeforeRewrite(props: EpisodeMediaProps) {
  const { sync, state, detail, project, episode, media, onMedia } = props;
  const { t } = useTranslation();
  const assembled = assembledVideoOf(detail, episode);
  const shots = savableShots(detail);
  if (!assembled && shots.length === 0) return null;
  const busy = Boolean(state.busy);
  return (
    <section className="production-save-before-rewrite">
      <h4>{t("production.saveBeforeRewriteTitle")}</h4>
      <p>{t("production.saveBeforeRewriteWarning")}</p>
      <p className="notice">{t("production.saveBeforeRewriteOptional")}</p>
      <div className="chip-row">
        {assembled && (
          <Button
            disabled={busy}
            onClick={() => void saveEpisodeVideo(sync, project, episode, assembled, onMedia)}
          >
            {t("production.saveBeforeRewriteAssembled")}
          </Button>
        )}
        {shots.map((board) => (
          <Button
            key={board.id}
            disabled={busy}
            onClick={() => void saveShotVideo(sync, project, episode, board, onMedia)}
          >
            {t("production.saveBeforeRewriteShot", { number: board.boardNo })}
          </Button>
        ))}
      </div>
      {media.saveResult === "saved" && <p>{t("production.saveBeforeRewriteSaved")}</p>}
      {media.saveResult === "failed" && (
        <p className="form-error" role="alert">
          {t("production.saveBeforeRewriteFailed")}
        </p>
      )}
    </section>
  );
}
