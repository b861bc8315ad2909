import type { DialogRow } from "../../ui";
import CreationForm from "./CreationForm";
import type { CreationFormArgs } from "./formArgs";

export type { CreationFormArgs } from "./formArgs";

declare module "../../ui/dialogs" {
  interface DialogArgs {
    creationForm: CreationFormArgs | undefined;
  }
}

export const creationFormRow: DialogRow<"creationForm"> = {
  id: "creationForm",
  kind: "dialog",
  component: CreationForm,
  layer: "backdrop",
  blocksRestart: true,
  needsSession: false,
  above: ["palette"],
  // Whatever the form was opened from gives way to it; opened again, it starts afresh.
  closes: [
    "creationForm",
    "creationChooser",
    "quickClip",
    "palette",
    "connection",
    "addEpisode",
    "projectCharacters",
    "projectSettings",
    "productionSheet",
    "shotEditor",
    "videoPreview",
  ],
};
