import { payablePrice } from "../../api";
import { useShellHost, type RegistryDialogProps } from "../../ui";
import { ProjectCharacters } from "./ProjectCharacters";

/** The characters dialog of the selected cloud project. */
export default function ProjectCharactersRegistryDialog({ open, onClose }: RegistryDialogProps) {
  const host = useShellHost();
  const project = host.selection.project;
  if (!project || project.remoteId == null) return null;
  const remoteId = project.remoteId;
  return (
    <ProjectCharacters
      key={project.id}
      open={open}
      project={project}
      characterImagePrice={payablePrice(host.prices?.prices.actions.characterImage) ?? null}
      onChanged={() => host.refreshProject(remoteId)}
      onClose={onClose}
      onError={host.onError}
      onRequireAIConsent={host.onRequireAIConsent}
    />
  );
}
