import {
  type RegistryDialogProps,
  useShellPrices,
  useShellSelection,
  useShellSession,
} from "../../ui";
import { ProjectSettings } from "./ProjectSettings";

/** The settings dialog of the selected cloud project. */
export default function ProjectSettingsRegistryDialog({ open, onClose }: RegistryDialogProps) {
  const session = useShellSession();
  const selection = useShellSelection();
  const prices = useShellPrices();
  const project = selection.project;
  const remoteId = project?.remoteId;
  return (
    <ProjectSettings
      open={open}
      project={project}
      catalog={prices}
      onChanged={() => (remoteId != null ? session.refreshProject(remoteId) : Promise.resolve())}
      onClose={onClose}
      onError={session.onError}
      onRequireAIConsent={session.onRequireAIConsent}
    />
  );
}
