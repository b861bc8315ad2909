import type { DialogRow } from "../../ui";
import ShotEditor from "./ShotEditor";

declare module "../../ui/dialogs" {
  interface DialogArgs {
    shotEditor: undefined;
  }
}

export const shotEditorRow: DialogRow<"shotEditor"> = {
  id: "shotEditor",
  kind: "dialog",
  component: ShotEditor,
  layer: "shot-editor",
  blocksRestart: true,
  needsSession: true,
  above: ["palette", "creationChooser"],
  closes: [],
};
