import { lazyScreen, type DialogRow } from "../../ui";

declare module "../../ui/dialogs" {
  interface DialogArgs {
    addEpisode: undefined;
  }
}

export const addEpisodeRow: DialogRow<"addEpisode"> = {
  id: "addEpisode",
  kind: "dialog",
  component: lazyScreen(() => import("./AddEpisodeRegistryDialog")),
  layer: "work-sheet",
  blocksRestart: true,
  needsSession: true,
  above: ["palette", "chooser"],
};
