import { lazyScreen, type DialogRow } from "../../ui";

export { CreationPaths, type CreationPathsProps } from "./CreationPaths";

declare module "../../ui/dialogs" {
  interface DialogArgs {
    creationChooser: undefined;
  }
}

export const creationChooserRow: DialogRow<"creationChooser"> = {
  id: "creationChooser",
  kind: "dialog",
  component: lazyScreen(() => import("./CreationChooser")),
  layer: "creation-chooser",
  blocksRestart: false,
  needsSession: false,
  above: ["palette"],
};
