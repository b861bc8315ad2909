import type { DialogRow } from "../../ui";
import AddEpisodeRegistryDialog from "./AddEpisodeRegistryDialog";

declare module "../../ui/dialogs" {
  interface DialogArgs {
    addEpisode: undefined;
  }
}

export const addEpisodeRow: DialogRow<"addEpisode"> = {
  id: "addEpisode",
  kind: "dialog",
  component: AddEpisodeRegistryDialog,
  layer: "work-sheet",
  blocksRestart: true,
  needsSession: true,
  above: ["palette", "creationChooser"],
  closes: [],
};
