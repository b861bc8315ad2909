import type { DialogRow } from "../../ui";
import QuickCastCreator from "./QuickCastCreator";
import type { QuickCastArgs } from "./quickCastArgs";

declare module "../../ui/dialogs" {
  interface DialogArgs {
    quickCastCreator: QuickCastArgs | undefined;
  }
}

export const quickCastCreatorRow: DialogRow<"quickCastCreator"> = {
  id: "quickCastCreator",
  kind: "dialog",
  component: QuickCastCreator,
  layer: "cast-editor",
  blocksRestart: true,
  needsSession: true,
  above: ["palette", "creationChooser"],
  closes: [],
};
