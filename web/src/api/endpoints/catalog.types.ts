// Records of the catalog endpoints: prices, quality tiers, styles, templates.
// Service records are held as sent; only the fields the page reads are named.

export interface ActionPrice {
  credits: number;
  memberCredits: number;
}

export interface QualityTierDuration {
  seconds: number;
  credits: number;
  memberCredits: number;
}

export interface QualityTier {
  tier: string;
  provider: string;
  resolution: string;
  businessResolution: string;
  durations: QualityTierDuration[];
  allowsRealPerson?: boolean;
  label?: string;
}

export interface QualityTierCatalog {
  tiers: QualityTier[];
  memberDiscount?: unknown;
  actions: Partial<
    Record<
      | "script"
      | "outline"
      | "boardImage"
      | "boardImageHq"
      | "characterImage"
      | "rewrite"
      | "restyle",
      ActionPrice
    >
  >;
}

export interface ArtStyleEntry {
  [key: string]: unknown;
}

export interface StylesReply {
  active: ArtStyleEntry[];
  [key: string]: unknown;
}

export interface PricesAndStyles {
  prices: QualityTierCatalog;
  styles: StylesReply;
}

export interface TemplateFeedItem {
  kind: "clip" | "drama";
  id: number;
  title?: string;
  titleKey?: string;
  seedText?: string;
  seedKey?: string;
  genre?: string;
  protagonistName?: string;
  protagonistImageUrl?: string;
  coverUrl?: string;
  tier?: string;
  durationSec?: number;
  ratio?: string;
  videoUrl?: string;
  episodes?: { episodeNo: number; title: string; videoUrl: string }[];
  episodeCount?: number;
  credits?: number;
  creditsMember?: number;
  castCreditsByEpisode?: ({ episodeNo: number } & Record<string, number>)[];
  castPerEpisodeByTier?: Record<string, number>;
  castPerEpisodeMemberByTier?: Record<string, number>;
}
