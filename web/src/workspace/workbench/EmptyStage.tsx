import { useTranslation } from "react-i18next";
import type { WorkspaceProject } from "../../api/models";
import { Icon, Logline } from "../../ui";
import type { PrimaryAction, WorkbenchStage } from "./stage";

export interface EmptyStageProps {
  project: WorkspaceProject;
  stage: WorkbenchStage;
  action: PrimaryAction | null;
  detailLoading: boolean;
  onPrimaryAction: () => void;
}

/** An episode without shots: where it stands and the one thing to do next. */
export function EmptyStage({
  project,
  stage,
  action,
  detailLoading,
  onPrimaryAction,
}: EmptyStageProps) {
  const { t } = useTranslation();
  const cloud = project.origin === "cloud" || project.remoteId != null;
  const alert = stage === "cloudReadFailed" || stage === "cloudFailed";
  const busy = detailLoading || stage === "cloudRunning";
  return (
    <section className={`workbench-empty-stage is-${stage}`}>
      <div role={alert ? "alert" : "status"} aria-busy={busy || undefined}>
        <p className="section-kicker">
          {cloud ? t("studioEmpty.cloudKicker") : t("studio.emptyKicker")}
        </p>
        <h3>{t(`studioEmpty.states.${stage}.title`)}</h3>
        <p>{t(`studioEmpty.states.${stage}.body`)}</p>
      </div>
      {stage !== "signedOut" && (
        <Logline text={project.logline} className="workbench-empty-stage-logline" />
      )}
      {action && (
        <button
          type="button"
          className="primary-button"
          disabled={detailLoading}
          onClick={onPrimaryAction}
        >
          <Icon name={action === "refresh" ? "refresh" : "spark"} size={15} />
          {detailLoading ? t("studioEmpty.refreshing") : t(`studioEmpty.${action}`)}
        </button>
      )}
    </section>
  );
}
