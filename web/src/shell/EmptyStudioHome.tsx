import { useTranslation } from "react-i18next";
import { useShellOpeners, useShellSession } from "../ui";
import { CreationPaths } from "../workspace/chooser";

/** The studio view without a project to show: the three ways to begin one. */
export function EmptyStudioHome() {
  const { t } = useTranslation();
  const { cloudStatus: status } = useShellSession();
  const { openDialog } = useShellOpeners();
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
        <CreationPaths
          onDirector={() => openDialog("creationForm")}
          onGuided={() => openDialog("creationForm", { guided: true })}
          onQuickClip={() => openDialog("quickClip")}
        />
      </div>
    </main>
  );
}
