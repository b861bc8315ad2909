import type { DialogRow } from "../../ui";
import QuickClip from "./QuickClip";
import type { QuickClipArgs } from "./clipOpening";

export type { QuickClipArgs } from "./clipOpening";

declare module "../../ui/dialogs" {
  interface DialogArgs {
    quickClip: QuickClipArgs | undefined;
  }
}

export const quickClipRow: DialogRow<"quickClip"> = {
  id: "quickClip",
  kind: "dialog",
  component: QuickClip,
  layer: "work-sheet",
  blocksRestart: true,
  needsSession: true,
  above: ["palette"],
  closes: ["creationForm", "palette", "creationChooser"],
  mutesMedia: true,
};
