import { lazyScreen, type DialogRow } from "../../ui";

export const projectSettingsRow: DialogRow = {
  id: "projectSettings",
  kind: "dialog",
  component: lazyScreen(() => import("./ProjectSettingsRegistryDialog")),
  layer: "project-settings",
  blocksRestart: true,
  needsSession: true,
  above: ["palette", "chooser"],
};
