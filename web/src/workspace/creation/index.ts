import type { DialogRow } from "../../ui";
import CreationForm from "./CreationForm";

declare module "../../ui/dialogs" {
  interface DialogArgs {
    creationForm: undefined;
  }
}

export const creationFormRow: DialogRow<"creationForm"> = {
  id: "creationForm",
  kind: "dialog",
  component: CreationForm,
  layer: "backdrop",
  blocksRestart: true,
  needsSession: false,
  above: ["palette"],
};
