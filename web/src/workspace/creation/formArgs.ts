/** How the creation form starts; anything left out starts from its default. */
export interface CreationFormArgs {
  /** The guided path (chapters and cast first) instead of the director's one page. */
  guided?: boolean;
  /** The idea typed in beforehand. */
  text?: string;
  mode?: "oneshot";
  /** A library cast member who plays the lead. */
  castCharacterId?: number;
  /** The collection the new project is filed in. */
  collectionId?: number;
}
