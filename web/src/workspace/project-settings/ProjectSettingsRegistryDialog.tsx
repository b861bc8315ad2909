import { useShellHost, type RegistryDialogProps } from "../../ui";
import { ProjectSettings } from "./ProjectSettings";

/** The settings dialog of the selected cloud project. */
export default function ProjectSettingsRegistryDialog({ open, onClose }: RegistryDialogProps) {
  const host = useShellHost();
  const project = host.selection.project;
  const remoteId = project?.remoteId;
  return (
    <ProjectSettings
      open={open}
      project={project}
      catalog={host.prices}
      onChanged={() => (remoteId != null ? host.refreshProject(remoteId) : Promise.resolve())}
      onClose={onClose}
      onError={host.onError}
      onRequireAIConsent={host.onRequireAIConsent}
    />
  );
}
