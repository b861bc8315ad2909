import type { TemplateFeedItem } from "../../api/types";

/** A price as the list price, the member price when it is lower, and what the user pays. */
export interface PriceParts {
  list: number | null;
  member: number | null;
  payable: number | null;
}

export const castTiers = ["standard", "hd", "cinema"] as const;
export type CastTier = (typeof castTiers)[number];

/** The value as a number when it is finite and above 0; texts holding a number count. */
export function positiveOrNull(value: unknown): number | null {
  let number = Number.NaN;
  if (typeof value === "number") number = value;
  else if (typeof value === "string" && value.trim() !== "") number = Number(value);
  return Number.isFinite(number) && number > 0 ? number : null;
}

function parts(list: number | null, candidate: number | null): PriceParts {
  const member = list !== null && candidate !== null && candidate < list ? candidate : null;
  return { list, member, payable: member ?? list };
}

/** The price of re-casting episode 1 of a drama in one tier. */
export function castPriceAt(item: TemplateFeedItem, tier: string): PriceParts {
  const entries = Array.isArray(item.castCreditsByEpisode) ? item.castCreditsByEpisode : [];
  const entry = entries.find((e) => e?.episodeNo === 1) ?? entries[0] ?? null;
  const list = positiveOrNull(entry?.[tier]) ?? positiveOrNull(item.castPerEpisodeByTier?.[tier]);
  const candidate = entry
    ? positiveOrNull(entry[`${tier}Member`])
    : positiveOrNull(item.castPerEpisodeMemberByTier?.[tier]);
  return parts(list, candidate);
}

/** The price shown on the feed: a clip's own price, a drama's standard re-cast. */
export function showcasePrice(item: TemplateFeedItem): PriceParts {
  if (item.kind === "clip") {
    return parts(positiveOrNull(item.credits), positiveOrNull(item.creditsMember));
  }
  return castPriceAt(item, "standard");
}
