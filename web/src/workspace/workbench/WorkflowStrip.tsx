import { useTranslation } from "react-i18next";
import type { EpisodeStep, WorkspaceEpisode } from "../../api/models";
import { useDisplayFormat } from "../../i18n";
import { Icon, type IconName } from "../../ui";

const stepLabels: Record<EpisodeStep["id"], string> = {
  script: "drama:workflow.stepScript",
  image: "drama:workflow.stepImage",
  video: "drama:workflow.stepVideo",
  cut: "drama:workflow.stepCut",
};

const stepIcons: Record<EpisodeStep["id"], IconName> = {
  script: "film",
  image: "image",
  video: "video",
  cut: "sliders",
};

/** The line under a step's label: where that step stands. */
export function stepStatusText(
  step: EpisodeStep,
  episode: Pick<WorkspaceEpisode, "scriptMissing">,
  t: (key: string) => string,
  percent: (value: number) => string,
): string {
  if (step.id === "script" && episode.scriptMissing) {
    return t("productionStatus.scriptMissingStep");
  }
  switch (step.state) {
    case "done":
      return t("status.ready");
    case "running":
      return typeof step.progress === "number" && Number.isFinite(step.progress)
        ? percent(step.progress)
        : t("drama:common.generating");
    case "needs_user":
      return t("status.review");
    default:
      return t("status.waiting");
  }
}

export function WorkflowStrip({ episode }: { episode: WorkspaceEpisode }) {
  const { t } = useTranslation();
  const { percent } = useDisplayFormat();
  return (
    <section className="workbench-workflow-strip" aria-label={t("drama:workflow.title")}>
      <div className="workbench-workflow-heading">
        <p className="section-kicker">{t("drama:workflow.title")}</p>
        <h3>
          {t("studio.episodeN", { n: episode.episodeNo })} · {episode.title}
        </h3>
      </div>
      <ol className="workbench-workflow-steps">
        {episode.steps.map((step) => (
          <li
            key={step.id}
            className={`workbench-workflow-step is-${step.state.replace("_", "-")}`}
          >
            <span className="workbench-workflow-step-mark" aria-hidden="true">
              {step.state === "done" ? "✓" : step.eyebrow}
            </span>
            <span className="workbench-workflow-step-label">
              <Icon name={stepIcons[step.id]} size={14} />
              {t(stepLabels[step.id])}
            </span>
            <span className="workbench-workflow-step-status">
              {stepStatusText(step, episode, t, percent)}
            </span>
          </li>
        ))}
      </ol>
      <p className="workbench-workflow-meta">
        <span>{t("studio.shotsCount", { count: episode.shots.length })}</span>
        <span>{t("common.seconds", { seconds: episode.durationSec })}</span>
      </p>
    </section>
  );
}
