import { lazyScreen, type DialogRow } from "../../ui";

export const addEpisodeRow: DialogRow = {
  id: "addEpisode",
  kind: "dialog",
  component: lazyScreen(() => import("./AddEpisodeRegistryDialog")),
  layer: "work-sheet",
  blocksRestart: true,
  needsSession: true,
  above: ["palette", "chooser"],
};
