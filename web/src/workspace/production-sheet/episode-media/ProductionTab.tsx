import { useTranslation } from "react-i18next";
import { postEpisodeWholeclipGroups, type WholeclipGroup } from "../../../api";
import { useDisplayFormat } from "../../../i18n";
import { Button, useServiceRead } from "../../../ui";
import { groupLabel } from "./groupLabel";
import { mediaFigures } from "./mediaFigures";
import type { EpisodeMediaProps } from "./mediaState";

const stepKeys = {
  image: "production.stepFrames",
  video: "production.stepFilming",
  cut: "production.stepFinalCut",
};

/** Frames and filming of the whole episode in two batches, and reshoots of filmed blocks. */
export function ProductionTab({
  sync,
  state,
  detail,
  project,
  media,
  onMedia,
}: Omit<EpisodeMediaProps, "episode">) {
  const { t } = useTranslation();
  const figures = mediaFigures(detail);
  const locked = Boolean(state.busy) || state.running;
  const gate = sync.mediaGate();
  const phase = figures.nextPhase;
  const groupsWanted = figures.anyVideoDone && !figures.anyPending;
  const groups = useServiceRead(
    [
      sync.key,
      "wholeclip-groups",
      detail.storyboards.filter((b) => b.videoStatus === "done").length,
    ],
    () => postEpisodeWholeclipGroups(sync.episodeId),
    { enabled: groupsWanted },
  );
  const shownGroups: WholeclipGroup[] = groupsWanted && !groups.error ? (groups.data ?? []) : [];

  const quoteRetake = async (group: WholeclipGroup, mode: "block" | "perShot", hd: boolean) => {
    onMedia((current) => ({ ...current, realFaceGroup: null }));
    const realFace = await sync.quoteRetake(project.remoteId, group, mode, hd);
    if (realFace) onMedia((current) => ({ ...current, realFaceGroup: group.index }));
  };

  // The step named is the one the episode is at, also while a batch is still being made.
  const step = figures.step;
  const title =
    step === "image"
      ? t("drama:workflow.storyboardReviewTitle")
      : step === "video"
        ? t("drama:episodeReview.estimateEpisode", { count: figures.videosMissing })
        : t("production.mediaComplete");
  const reason = figures.anyPending
    ? "drama:workflow.autoLeave"
    : step === "image"
      ? "drama:workflow.reason_image_review_anchor"
      : step === "video"
        ? "drama:workflow.reason_choice_direction"
        : "drama:workflow.reason_assemble";

  return (
    <div className="production-tab">
      <div className="production-media-counters">
        <Counter
          label={t("drama:workflow.stepImage")}
          done={figures.boards - figures.imagesMissing}
          total={figures.boards}
          complete={figures.imagesMissing === 0}
        />
        <Counter
          label={t("drama:workflow.stepVideo")}
          done={figures.boards - figures.videosMissing}
          total={figures.boards}
          complete={figures.allVideosDone}
        />
      </div>
      <section className="production-next-step-card">
        <p className="section-kicker">
          {t("drama:workflow.budgetNextStep", { step: t(stepKeys[step]) })}
        </p>
        <h3>{title}</h3>
        <p>{t(reason)}</p>
        {phase === "video" && figures.starred > 0 && (
          <label className="production-check-row">
            <input
              type="checkbox"
              checked={media.mixByStar}
              disabled={locked}
              onChange={(event) => {
                const mixByStar = event.target.checked;
                onMedia((current) => ({ ...current, mixByStar }));
              }}
            />
            {t("drama:episodeReview.mixByStar")}
            <span className="notice">
              {t("production.starredCount", { count: figures.starred })}
            </span>
          </label>
        )}
        {gate && <p className="warning-notice">{t(gate)}</p>}
        {phase && !figures.anyPending && (
          <Button
            variant="primary"
            disabled={locked || gate !== null}
            busy={state.busy === "quote"}
            busyLabel={t("drama:common.generating")}
            onClick={() => void sync.quoteMedia(project.remoteId, phase, media.mixByStar)}
          >
            {t(
              phase === "image"
                ? "drama:workflow.ctaImagesNoPrice"
                : "drama:workflow.ctaVideosNoPrice",
            )}
          </Button>
        )}
      </section>
      {shownGroups.length > 0 && (
        <section className="production-retake-panel">
          <h3>{t("drama:blockRetake.title")}</h3>
          <p className="notice">{t("drama:workflow.autoLeave")}</p>
          <ul>
            {shownGroups.map((group) => (
              <li key={group.index}>
                <div>
                  <strong>{groupLabel(t, group)}</strong>
                  <p className="notice">{t("drama:blockRetake.retakeDescTag")}</p>
                  {media.realFaceGroup === group.index && (
                    <p className="warning-notice">{t("drama:clip.realfaceBlockedBody")}</p>
                  )}
                </div>
                <div className="chip-row">
                  {media.realFaceGroup === group.index ? (
                    <Button
                      disabled={locked}
                      onClick={() => void quoteRetake(group, "perShot", true)}
                    >
                      {t("drama:clip.realFaceTierSwitch")}
                    </Button>
                  ) : (
                    <Button
                      disabled={locked}
                      onClick={() => void quoteRetake(group, "perShot", false)}
                    >
                      {t("drama:blockRetake.perShotAsk")}
                    </Button>
                  )}
                  <Button disabled={locked} onClick={() => void quoteRetake(group, "block", false)}>
                    {t("drama:blockRetake.retake", { count: group.credits })}
                  </Button>
                </div>
              </li>
            ))}
          </ul>
        </section>
      )}
    </div>
  );
}

function Counter(props: { label: string; done: number; total: number; complete: boolean }) {
  const { counter } = useDisplayFormat();
  return (
    <div
      className={
        props.complete ? "production-media-counter is-complete" : "production-media-counter"
      }
      role="group"
      aria-label={props.label}
    >
      <span>{props.label}</span>
      <strong>{counter(props.done, props.total)}</strong>
    </div>
  );
}
