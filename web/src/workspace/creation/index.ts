import { lazyScreen, type DialogRow } from "../../ui";

declare module "../../ui/dialogs" {
  interface DialogArgs {
    creationForm: undefined;
  }
}

export const creationFormRow: DialogRow<"creationForm"> = {
  id: "creationForm",
  kind: "dialog",
  component: lazyScreen(() => import("./CreationForm")),
  layer: "backdrop",
  blocksRestart: true,
  needsSession: false,
  above: ["palette"],
};
