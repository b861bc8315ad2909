import type { DialogRow } from "../../ui";
import CreationChooser from "./CreationChooser";

export { CreationPaths, type CreationPathsProps } from "./CreationPaths";

declare module "../../ui/dialogs" {
  interface DialogArgs {
    creationChooser: undefined;
  }
}

export const creationChooserRow: DialogRow<"creationChooser"> = {
  id: "creationChooser",
  kind: "dialog",
  component: CreationChooser,
  layer: "creation-chooser",
  blocksRestart: false,
  needsSession: false,
  above: ["palette"],
  closes: ["palette", "creationForm", "quickClip"],
};
