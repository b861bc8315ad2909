import type { TextTable } from "../texts";

/** The namespaces every pack exports; the page reads drama, common, mine, message, feedback, academy and showcase. */
export const packNamespaces = [
  "academy",
  "comments",
  "common",
  "drama",
  "example",
  "feedback",
  "message",
  "mine",
  "tobrel",
  "onboarding",
  "showcase",
  "startup",
  "welcome",
] as const;

export type PackNamespace = (typeof packNamespaces)[number];

/** One area file's texts for one language: whole families, by namespace. */
export type PackTexts = Partial<Record<PackNamespace, TextTable>>;
