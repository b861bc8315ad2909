import type { DialogRow } from "../../ui";
import ProjectCharactersRegistryDialog from "./ProjectCharactersRegistryDialog";

declare module "../../ui/dialogs" {
  interface DialogArgs {
    projectCharacters: undefined;
  }
}

export const projectCharactersRow: DialogRow<"projectCharacters"> = {
  id: "projectCharacters",
  kind: "dialog",
  component: ProjectCharactersRegistryDialog,
  layer: "cast-editor",
  blocksRestart: true,
  needsSession: true,
  above: ["palette", "creationChooser"],
  closes: [],
};
