import { lazyScreen, type DialogRow } from "../../ui";

declare module "../../ui/dialogs" {
  interface DialogArgs {
    projectSettings: undefined;
  }
}

export const projectSettingsRow: DialogRow<"projectSettings"> = {
  id: "projectSettings",
  kind: "dialog",
  component: lazyScreen(() => import("./ProjectSettingsRegistryDialog")),
  layer: "project-settings",
  blocksRestart: true,
  needsSession: true,
  above: ["palette", "chooser"],
};
