import { useTranslation } from "react-i18next";
import { useShellHost, type DialogId } from "../../ui";
import { OutlineReview } from "./OutlineReview";

/** The outline review of the selected project; one instance per project, so nothing carries over. */
export default function OutlineReviewScreen() {
  const host = useShellHost();
  const { t } = useTranslation();
  const project = host.selection.project;
  if (!project) return null;
  const remoteId = project.remoteId;

  const openProjectDialog = (id: Extract<DialogId, "projectCharacters" | "projectSettings">) => {
    if (host.sessionChanging) return;
    if (!host.connected) host.openDialog("connection");
    else if (remoteId == null) host.showStatus(t("studioEmpty.states.cloudReadFailed.body"));
    else host.openDialog(id);
  };

  return (
    <OutlineReview
      key={project.id}
      project={project}
      onChanged={() => (remoteId != null ? host.refreshProject(remoteId) : Promise.resolve())}
      onError={host.onError}
      onRequireAIConsent={host.onRequireAIConsent}
      onManageCharacters={() => openProjectDialog("projectCharacters")}
      onOpenSettings={() => openProjectDialog("projectSettings")}
    />
  );
}
