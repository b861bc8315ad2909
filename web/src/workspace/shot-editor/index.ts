import { lazyScreen, type DialogRow } from "../../ui";

declare module "../../ui/dialogs" {
  interface DialogArgs {
    shotEditor: undefined;
  }
}

export const shotEditorRow: DialogRow<"shotEditor"> = {
  id: "shotEditor",
  kind: "dialog",
  component: lazyScreen(() => import("./ShotEditor")),
  layer: "shot-editor",
  blocksRestart: true,
  needsSession: true,
  above: ["palette", "chooser"],
};
