import type { CastCharacter } from "../../api/types";
import { lazyScreen, type DialogRow } from "../../ui";

/** A photo already uploaded for the character. */
export interface QuickCastPhoto {
  fileName: string;
  url: string;
}

/**
 * What an opener hands over: `openDialog("quickCastCreator", { initialPhoto, onCreated })`. The
 * creator closes itself once `onCreated` has the new character.
 */
export interface QuickCastArgs {
  initialPhoto?: QuickCastPhoto;
  onCreated?: (character: CastCharacter) => void;
}

export const quickCastCreatorRow: DialogRow = {
  id: "quickCastCreator",
  kind: "dialog",
  component: lazyScreen(() => import("./QuickCastCreator")),
  layer: "cast-editor",
  blocksRestart: true,
  needsSession: true,
  above: ["palette", "chooser"],
};
