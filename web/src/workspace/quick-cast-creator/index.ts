import { lazyScreen, type DialogRow } from "../../ui";

export const quickCastCreatorRow: DialogRow = {
  id: "quickCastCreator",
  kind: "dialog",
  component: lazyScreen(() => import("./QuickCastCreator")),
  layer: "cast-editor",
  blocksRestart: true,
  needsSession: true,
  above: ["palette", "chooser"],
};
