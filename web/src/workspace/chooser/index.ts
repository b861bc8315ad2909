import { lazyScreen, type DialogRow } from "../../ui";

export { CreationPaths, type CreationPathsProps } from "./CreationPaths";

export const creationChooserRow: DialogRow = {
  id: "creationChooser",
  kind: "dialog",
  component: lazyScreen(() => import("./CreationChooser")),
  layer: "creation-chooser",
  blocksRestart: false,
  needsSession: false,
  above: ["palette"],
};
