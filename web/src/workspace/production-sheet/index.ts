import { lazyScreen, type DialogRow } from "../../ui";

export const productionSheetRow: DialogRow = {
  id: "productionSheet",
  kind: "dialog",
  component: lazyScreen(() => import("./ProductionSheet")),
  layer: "work-sheet",
  blocksRestart: true,
  needsSession: true,
  above: ["palette", "chooser"],
};
