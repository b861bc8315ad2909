import type { DialogRow } from "../../ui";
import ProductionSheet from "./ProductionSheet";

declare module "../../ui/dialogs" {
  interface DialogArgs {
    productionSheet: undefined;
  }
}

export const productionSheetRow: DialogRow<"productionSheet"> = {
  id: "productionSheet",
  kind: "dialog",
  component: ProductionSheet,
  layer: "work-sheet",
  blocksRestart: true,
  needsSession: true,
  above: ["palette", "creationChooser"],
  closes: [],
};
