import type { DialogRow } from "../../ui";
import ProjectSettingsRegistryDialog from "./ProjectSettingsRegistryDialog";

declare module "../../ui/dialogs" {
  interface DialogArgs {
    projectSettings: undefined;
  }
}

export const projectSettingsRow: DialogRow<"projectSettings"> = {
  id: "projectSettings",
  kind: "dialog",
  component: ProjectSettingsRegistryDialog,
  layer: "project-settings",
  blocksRestart: true,
  needsSession: true,
  above: ["palette", "creationChooser"],
  closes: [],
};
