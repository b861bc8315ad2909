import type {
  CastCharacter,
  PolishedPrompt,
  QualityTier,
  QualityTierCatalog,
  QualityTierDuration,
} from "../../api/types";

export const promptLimit = 2000;
export const promptWarningFrom = 1800;
export const clipRatios = ["9:16", "16:9"] as const;
export const clipStyles = ["", "photoreal", "anime", "webtoon", "cgi3d"] as const;

export interface ClipPriceParts {
  list: number | null;
  member: number | null;
  payable: number | null;
}

const priceOf = (value: unknown) =>
  typeof value === "number" && Number.isFinite(value) ? value : null;

/** The price of one duration: a member price counts only when it is below the list price. */
export function clipPriceParts(entry: QualityTierDuration | null | undefined): ClipPriceParts {
  const list = priceOf(entry?.credits);
  const candidate = priceOf(entry?.memberCredits);
  const member = list !== null && candidate !== null && candidate < list ? candidate : null;
  return { list, member, payable: member ?? list };
}

/** The cheapest positive payable price among a tier's durations. */
export function cheapestPayable(tier: QualityTier | null | undefined): number | null {
  const prices = (tier?.durations ?? [])
    .map((entry) => clipPriceParts(entry).payable)
    .filter((price): price is number => price !== null && price > 0);
  return prices.length ? Math.min(...prices) : null;
}

/**
 * The tier and duration the catalogue settles: the wanted ones when it has them, else its first
 * tier and that tier's first duration; with the settled duration's price.
 */
export function settledClipChoice(
  catalog: QualityTierCatalog | null,
  wantedTier: string,
  wantedDuration: number,
) {
  const tiers = catalog?.tiers ?? [];
  const tierEntry = tiers.find((entry) => entry.tier === wantedTier) ?? tiers[0] ?? null;
  const durations = tierEntry?.durations ?? [];
  const durationEntry = durations.find((d) => d.seconds === wantedDuration) ?? durations[0] ?? null;
  return {
    tierEntry,
    tier: tierEntry?.tier ?? wantedTier,
    duration: durationEntry?.seconds ?? wantedDuration,
    price: clipPriceParts(durationEntry),
  };
}

export function normalizeClipRatio(ratio: unknown): string {
  return ratio === "9:16" || ratio === "16:9" ? ratio : "9:16";
}

export const isReadyCharacter = (c: CastCharacter) =>
  c.imageStatus === "done" && typeof c.imageUrl === "string" && c.imageUrl.trim() !== "";
export const isPendingCharacter = (c: CastCharacter) => c.imageStatus === "pending";
/** Only the character's source says it is a pet; its kind does not. */
export const subjectKindOf = (c: CastCharacter | null | undefined) =>
  c?.source === "pet" ? "pet" : "person";

export type AssistMode = "polish" | "organize";

export type AssistOutcome =
  | { kind: "unavailable" }
  | { kind: "unchanged" }
  | { kind: "changed"; display: string; engine: string };

const folded = (text: string) => text.trim().replace(/\s+/g, " ");
const trimmedText = (value: unknown) => (typeof value === "string" ? value.trim() : "");

/** What an assistance reply means for the prompt that was sent. */
export function classifyPromptAssist(
  result: PolishedPrompt | null,
  mode: AssistMode,
  sent: string,
): AssistOutcome {
  if (!result) return { kind: "unavailable" };
  if (mode === "organize" && (result.operation !== "organize" || result.reason === "seeded")) {
    return { kind: "unavailable" };
  }
  const display = trimmedText(result.displayText) || trimmedText(result.promptBody);
  if (display === "") return { kind: "unavailable" };
  if (folded(display) === folded(sent)) return { kind: "unchanged" };
  return { kind: "changed", display, engine: trimmedText(result.promptBody) || display };
}

/** The template that filled the prompt box, with its texts as shown. */
export interface PickedTemplate {
  display: string;
  id: number;
  seed: string;
  title: string;
}

export function isUntouchedTemplate(picked: PickedTemplate | null, prompt: string): boolean {
  return (
    picked !== null &&
    picked.id > 0 &&
    picked.display.trim() !== "" &&
    picked.display === prompt.trim()
  );
}

export interface ReferenceAsset {
  fileName: string;
  url: string;
  kind: "prop" | "place";
}

/** Everything a request is prepared from besides the prompt. */
export interface ClipInputs {
  open: boolean;
  artStyle: string;
  character: CastCharacter | null;
  duration: number;
  lang: string;
  ratio: string;
  template: PickedTemplate | null;
  reference: ReferenceAsset | null;
  tier: string;
}

export function clipContextKey(inputs: ClipInputs): string {
  const { character, reference } = inputs;
  return JSON.stringify({
    open: inputs.open,
    artStyle: inputs.artStyle,
    characterId: character?.id ?? null,
    characterName: character?.name ?? null,
    characterImage: character?.imageUrl ?? null,
    duration: inputs.duration,
    lang: inputs.lang,
    ratio: inputs.ratio,
    template: inputs.template,
    referenceAssets: reference
      ? [{ kind: reference.kind, url: reference.url, name: reference.fileName }]
      : [],
    subjectKind: subjectKindOf(character),
    tier: inputs.tier,
  });
}

export interface ClipContext {
  contextKey: string;
  prompt: string;
  revision: number;
}

/** The context after the inputs or the prompt moved; the revision grows with every change. */
export function advanceClipContext(
  context: ClipContext,
  contextKey: string,
  prompt: string,
): ClipContext {
  if (context.contextKey === contextKey && context.prompt === prompt) return context;
  return { contextKey, prompt, revision: context.revision + 1 };
}

export function sameClipContext(a: ClipContext, b: ClipContext): boolean {
  return a.revision === b.revision && a.contextKey === b.contextKey && a.prompt === b.prompt;
}
