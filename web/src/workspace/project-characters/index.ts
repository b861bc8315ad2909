import { lazyScreen, type DialogRow } from "../../ui";

declare module "../../ui/dialogs" {
  interface DialogArgs {
    projectCharacters: undefined;
  }
}

export const projectCharactersRow: DialogRow<"projectCharacters"> = {
  id: "projectCharacters",
  kind: "dialog",
  component: lazyScreen(() => import("./ProjectCharactersRegistryDialog")),
  layer: "cast-editor",
  blocksRestart: true,
  needsSession: true,
  above: ["palette", "chooser"],
};
