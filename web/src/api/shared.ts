import type { WorkspaceProject } from "./models";

function usable(value: unknown): string | undefined {
  return typeof value === "string" && value.trim() !== "" ? value.trim() : undefined;
}

/** The project's own cover, else the first finished shot picture, else a finished portrait. */
export function coverUrlOf(project: WorkspaceProject): string | null {
  const own = usable(project.coverUrl);
  if (own) return own;
  for (const episode of project.episodes ?? []) {
    for (const shot of episode.shots ?? []) {
      const url = usable(shot.imageUrl);
      if (url && shot.imageStatus === "done") return url;
    }
  }
  for (const character of project.characters ?? []) {
    const url = usable(character.imageUrl);
    if (url && character.imageStatus === "done") return url;
  }
  return null;
}

export type AssetVerdict = "clean" | "background" | "person" | "unknown";

const verdicts: readonly AssetVerdict[] = ["clean", "background", "person", "unknown"];

export function normalizeAssetVerdict(value: unknown): AssetVerdict {
  return verdicts.includes(value as AssetVerdict) ? (value as AssetVerdict) : "unknown";
}

export function isPersonVerdict(verdict: unknown): boolean {
  return verdict === "person";
}

/** How many times the price fits into the balance; null when either is unusable. */
export function affordableCount(balance: unknown, price: unknown): number | null {
  if (typeof balance !== "number" || !Number.isFinite(balance)) return null;
  if (typeof price !== "number" || !Number.isFinite(price) || price <= 0) return null;
  return Math.max(0, Math.floor(balance / price));
}

/** The showcase template that filled the prompt box. */
export interface ClipSeed {
  id: number;
  display: string;
  seed: string;
}

export interface ClipPromptFields {
  prompt: string;
  seedTemplateEdited?: boolean;
  seedTemplateId?: number;
  showcaseId?: number;
}

export function clipPromptFields(
  seed: ClipSeed | null | undefined,
  text: string,
  override?: string | null,
): ClipPromptFields {
  const display = seed ? String(seed.display ?? "").trim() : "";
  if (seed && seed.id > 0 && display !== "" && display === text.trim()) {
    return {
      prompt: String(seed.seed ?? "").trim(),
      seedTemplateEdited: false,
      seedTemplateId: seed.id,
      showcaseId: seed.id,
    };
  }
  const fields: ClipPromptFields = { prompt: override != null ? override : text.trim() };
  if (seed && seed.id > 0) {
    fields.seedTemplateEdited = true;
    fields.seedTemplateId = seed.id;
  }
  return fields;
}

/** Items the balance can pay for first, then the rest, each group in its original order. */
export function fittingFirst<T>(
  items: readonly T[],
  balance: unknown,
  priceOf: (item: T) => unknown,
): T[] {
  if (typeof balance !== "number" || !Number.isFinite(balance)) return [...items];
  const fits = (item: T) => {
    const price = priceOf(item);
    return typeof price === "number" && Number.isFinite(price) && price > 0 && price <= balance;
  };
  return [...items.filter(fits), ...items.filter((item) => !fits(item))];
}

/** The style values of the service's active list, whether it sends names or records. */
export function activeStyleValues(active: unknown): string[] {
  if (!Array.isArray(active)) return [];
  return active
    .map((entry) =>
      typeof entry === "string"
        ? entry
        : typeof entry === "object" && entry !== null
          ? (entry as Record<string, unknown>).value
          : undefined,
    )
    .filter((value): value is string => typeof value === "string" && value !== "");
}
