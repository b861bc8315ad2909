import { useTranslation } from "react-i18next";
import { CreationPaths, type CreationPathsProps } from "../workspace/chooser";

export type CloudSyncStatus = "idle" | "loading" | "ready" | "error";

export function EmptyStudioHome({
  status,
  ...paths
}: CreationPathsProps & { status: CloudSyncStatus }) {
  const { t } = useTranslation();
  return (
    <main className="empty-workspace has-creation-paths">
      <div className="window-drag-strip" data-window-drag-region="" />
      <div className="workspace-home-content">
        <header
          className={status === "error" ? "workspace-home-intro is-error" : "workspace-home-intro"}
        >
          <p className="section-kicker">{t("library.allWork")}</p>
          <h1>
            {status === "loading" ? t("drama:common.generating") : t("drama:home.creationEyebrow")}
          </h1>
          <p>{status === "error" ? t("drama:common.netRetry") : t("drama:home.creationHint")}</p>
        </header>
        <CreationPaths {...paths} />
      </div>
    </main>
  );
}
