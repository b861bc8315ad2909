// Records of the collection endpoints.
// Service records are held as sent; only the fields the page reads are named.

export interface Collection {
  id: number;
  title: string;
  /** The style note and whatever else the service carries into new projects. */
  defaults?: { stylePrompt?: string; [key: string]: unknown };
  coverUrl?: string | null;
  count: number;
  updatedAt?: string;
}
