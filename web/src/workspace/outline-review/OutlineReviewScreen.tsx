import { useTranslation } from "react-i18next";
import { type DialogId, useShellOpeners, useShellSelection, useShellSession } from "../../ui";
import { OutlineReview } from "./OutlineReview";

/** The outline review of the selected project; one instance per project, so nothing carries over. */
export default function OutlineReviewScreen() {
  const session = useShellSession();
  const selection = useShellSelection();
  const openers = useShellOpeners();
  const { t } = useTranslation();
  const project = selection.project;
  if (!project) return null;
  const remoteId = project.remoteId;

  const openProjectDialog = (id: Extract<DialogId, "projectCharacters" | "projectSettings">) => {
    if (session.sessionChanging) return;
    if (!session.connected) openers.openDialog("connection");
    else if (remoteId == null) session.showStatus(t("studioEmpty.states.cloudReadFailed.body"));
    else openers.openDialog(id);
  };

  return (
    <OutlineReview
      key={project.id}
      project={project}
      onChanged={() => (remoteId != null ? session.refreshProject(remoteId) : Promise.resolve())}
      onError={session.onError}
      onRequireAIConsent={session.onRequireAIConsent}
      onManageCharacters={() => openProjectDialog("projectCharacters")}
      onOpenSettings={() => openProjectDialog("projectSettings")}
    />
  );
}
