import { payablePrice } from "../../api";
import {
  type RegistryDialogProps,
  useShellPrices,
  useShellSelection,
  useShellSession,
} from "../../ui";
import { ProjectCharacters } from "./ProjectCharacters";

/** The characters dialog of the selected cloud project. */
export default function ProjectCharactersRegistryDialog({ open, onClose }: RegistryDialogProps) {
  const session = useShellSession();
  const selection = useShellSelection();
  const prices = useShellPrices();
  const project = selection.project;
  if (!project || project.remoteId == null) return null;
  const remoteId = project.remoteId;
  return (
    <ProjectCharacters
      key={project.id}
      open={open}
      project={project}
      characterImagePrice={payablePrice(prices?.prices.actions.characterImage) ?? null}
      onChanged={() => session.refreshProject(remoteId)}
      onClose={onClose}
      onError={session.onError}
      onRequireAIConsent={session.onRequireAIConsent}
    />
  );
}
