import type { DialogRow } from "../ui";
import ConnectionSheetDialog from "./ConnectionSheetDialog";

declare module "../ui/dialogs" {
  interface DialogArgs {
    connection: undefined;
  }
}

export const connectionSheetRow: DialogRow<"connection"> = {
  id: "connection",
  kind: "dialog",
  component: ConnectionSheetDialog,
  layer: "connection",
  blocksRestart: false,
  needsSession: false,
  above: ["palette"],
  closes: ["palette"],
  // The e-mail and phone typed survive closing; the sheet clears the rest itself.
  keepsState: true,
};
