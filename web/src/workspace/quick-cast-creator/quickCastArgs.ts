import type { CastCharacter } from "../../api/types";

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
  initialPhoto?: QuickCastPhoto | null;
  onCreated?: (character: CastCharacter) => void;
}
