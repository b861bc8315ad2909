import {
  errorMessageKey,
  failureLine as sharedFailureLine,
  type CollectionDefaults,
  type FailureWords,
} from "../../api";
import type { CloudProject } from "../../api/models";
import type { Collection } from "../../api/types";

export const nameLimit = 100;
export const styleNoteLimit = 200;

/** The list with the entry of the same id replaced; unknown ids leave it as it is. */
export function collectionsWith(list: Collection[], changed: Collection): Collection[] {
  return list.map((collection) => (collection.id === changed.id ? changed : collection));
}

export function collectionsWithout(list: Collection[], id: number): Collection[] {
  return list.filter((collection) => collection.id !== id);
}

/** A new collection goes first, once. */
export function firstCollection(list: Collection[], created: Collection): Collection[] {
  return [created, ...collectionsWithout(list, created.id)];
}

/** The collection's defaults with only the style note replaced: other keys ride along. */
export function editedDefaults(collection: Collection, stylePrompt: string): CollectionDefaults {
  return { ...collection.defaults, stylePrompt };
}

/** The values of the count text: a missing or unreadable count reads 0. */
export function clipCount(value: unknown): { count: number } {
  return { count: typeof value === "number" && Number.isFinite(value) ? value : 0 };
}

/** The collection's style note, empty when it has none. */
export function styleNoteOf(collection: Collection): string {
  const note = collection.defaults?.stylePrompt;
  return typeof note === "string" ? note : "";
}

/** The service's project records that can be shown: objects with a numeric id. */
export function cloudProjectsOf(records: unknown[]): CloudProject[] {
  return records.filter(
    (record): record is CloudProject =>
      typeof record === "object" &&
      record !== null &&
      typeof (record as CloudProject).id === "number",
  );
}

/** What a failure shows: the shared failure line; a lost session as the sign-in text. */
export function failureLine(error: unknown): FailureWords {
  const fallback = "drama:common.netRetry";
  return sharedFailureLine(error, fallback) ?? errorMessageKey(error, fallback);
}
