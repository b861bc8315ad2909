import { lazyScreen, type DialogRow } from "../../ui";

export const creationFormRow: DialogRow = {
  id: "creationForm",
  kind: "dialog",
  component: lazyScreen(() => import("./CreationForm")),
  layer: "backdrop",
  blocksRestart: true,
  needsSession: false,
  above: ["palette"],
};
