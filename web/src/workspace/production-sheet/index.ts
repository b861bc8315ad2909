import { lazyScreen, type DialogRow } from "../../ui";

declare module "../../ui/dialogs" {
  interface DialogArgs {
    productionSheet: undefined;
  }
}

export const productionSheetRow: DialogRow<"productionSheet"> = {
  id: "productionSheet",
  kind: "dialog",
  component: lazyScreen(() => import("./ProductionSheet")),
  layer: "work-sheet",
  blocksRestart: true,
  needsSession: true,
  above: ["palette", "chooser"],
};
