import { lazyScreen, type DialogRow } from "../../ui";

export type { QuickClipArgs } from "./clipOpening";

export const quickClipRow: DialogRow = {
  id: "quickClip",
  kind: "dialog",
  component: lazyScreen(() => import("./QuickClip")),
  layer: "work-sheet",
  blocksRestart: true,
  needsSession: true,
  above: ["palette"],
};
