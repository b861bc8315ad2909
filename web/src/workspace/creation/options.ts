import type { QualityTier } from "../../api/types";

// The fixed choices of the creation form.

export type Source = "idea" | "novel";
export type StoryFormat = "standalone" | "serial";
export type AspectRatio = "9:16" | "16:9";
export type TierId = "standard" | "hd" | "cinema";

export const sources = [
  { value: "idea", icon: "spark", labelKey: "drama:create.sourceIdea" },
  { value: "novel", icon: "folder", labelKey: "drama:create.sourceNovel" },
] as const;

export const structures = [
  { value: "interactive", labelKey: "drama:create.segInteractive" },
  { value: "oneshot", labelKey: "drama:create.segOneshot" },
] as const;

export const workflows = [
  { value: "step", labelKey: "drama:create.flowStep", hintKey: "drama:create.stepFlowDesc" },
  { value: "auto", labelKey: "drama:create.flowAuto", hintKey: "drama:create.flowAutoHint" },
] as const;

export const episodeLengths = [
  { value: "flash", labelKey: "drama:create.epLenFlash" },
  { value: "short", labelKey: "drama:create.epLenShort" },
  { value: "standard", labelKey: "drama:create.epLenStandard" },
  { value: "long", labelKey: "drama:create.epLenLong" },
  { value: "epic", labelKey: "drama:create.epLenEpic" },
] as const;

export const aspectRatios = [
  { value: "9:16", labelKey: "drama:create.ratioPortrait" },
  { value: "16:9", labelKey: "drama:create.ratioLandscape" },
] as const;

export const directorStyles = [
  "realistic",
  "anime",
  "webtoon",
  "cgi3d",
  "storybook",
  "comic",
  "clay",
  "donghua",
] as const;

export const guidedStyles = [
  "photoreal",
  "cgi3d",
  "anime",
  "storybook",
  "webtoon",
  "comic",
  "clay",
  "donghua",
] as const;

export const storySparks = [
  "romance",
  "revenge",
  "isekai",
  "mystery",
  "urban",
  "period",
  "scifi",
  "xianxia",
] as const;

const styleNames: Readonly<Record<string, string>> = {
  realistic: "Realistic",
  anime: "Anime",
  webtoon: "Webtoon",
  cgi3d: "Cgi3d",
  storybook: "Storybook",
  comic: "Comic",
  clay: "Clay",
  donghua: "Donghua",
  photoreal: "Photoreal",
};

export const styleLabelKey = (style: string) => `drama:create.style${styleNames[style] ?? ""}`;
export const styleDescKey = (style: string) => `${styleLabelKey(style)}Desc`;
export const stylePreview = (style: string) => `/style-previews/style-${style}-human.jpg`;

/** Of a style list, those the service offers now; all of them when it offers none of them. */
export function offeredStyles(list: readonly string[], available: readonly string[]): string[] {
  const kept = list.filter((style) => available.includes(style));
  return kept.length > 0 ? kept : [...list];
}

/** The chosen style when offered, else the first offered one. */
export function offeredStyle(current: string, offered: readonly string[]): string {
  return offered.includes(current) ? current : (offered[0] ?? "anime");
}

export interface TierOption {
  tier: TierId;
  resolution: string;
  label?: string;
  allowsRealPerson?: boolean;
}

const fixedTiers: readonly TierOption[] = [
  { tier: "standard", resolution: "480p" },
  { tier: "hd", resolution: "720p" },
  { tier: "cinema", resolution: "1080p" },
];

/** The three tiers with what the catalogue says about each. */
export function tierOptions(catalogTiers: readonly QualityTier[] | undefined): TierOption[] {
  return fixedTiers.map((fixed) => {
    const entry = (catalogTiers ?? []).find((tier) => tier.tier === fixed.tier);
    if (!entry) return fixed;
    return {
      tier: fixed.tier,
      resolution: entry.businessResolution || entry.resolution || fixed.resolution,
      label: entry.label,
      allowsRealPerson: entry.allowsRealPerson,
    };
  });
}

export interface GenrePreset {
  key: string;
  episodeLength: string;
}

export const genrePresets: readonly GenrePreset[] = [
  { key: "petComedy", episodeLength: "flash" },
  { key: "voiceover", episodeLength: "flash" },
  { key: "talkingPet", episodeLength: "flash" },
  { key: "petChef", episodeLength: "short" },
  { key: "adSell", episodeLength: "short" },
  { key: "greetingCard", episodeLength: "flash" },
  { key: "tenderRaising", episodeLength: "short" },
  { key: "counterAttack", episodeLength: "short" },
  { key: "sweetContract", episodeLength: "short" },
  { key: "myDay", episodeLength: "flash" },
];

export const genrePreview = (key: string) => `/genre-previews/${key}.jpg`;
