import { lazyScreen, type DialogRow } from "../../ui";
import type { QuickCastArgs } from "./quickCastArgs";

declare module "../../ui/dialogs" {
  interface DialogArgs {
    quickCastCreator: QuickCastArgs | undefined;
  }
}

export const quickCastCreatorRow: DialogRow<"quickCastCreator"> = {
  id: "quickCastCreator",
  kind: "dialog",
  component: lazyScreen(() => import("./QuickCastCreator")),
  layer: "cast-editor",
  blocksRestart: true,
  needsSession: true,
  above: ["palette", "chooser"],
};
