import { lazyScreen, type DialogRow } from "../../ui";

export const projectCharactersRow: DialogRow = {
  id: "projectCharacters",
  kind: "dialog",
  component: lazyScreen(() => import("./ProjectCharactersRegistryDialog")),
  layer: "cast-editor",
  blocksRestart: true,
  needsSession: true,
  above: ["palette", "chooser"],
};
