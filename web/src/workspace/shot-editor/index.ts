import { lazyScreen, type DialogRow } from "../../ui";

export const shotEditorRow: DialogRow = {
  id: "shotEditor",
  kind: "dialog",
  component: lazyScreen(() => import("./ShotEditor")),
  layer: "shot-editor",
  blocksRestart: true,
  needsSession: true,
  above: ["palette", "chooser"],
};
