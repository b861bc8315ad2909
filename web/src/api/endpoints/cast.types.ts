// Records of the cast library endpoints.
// Service records are held as sent; only the fields the page reads are named.

export interface CastCharacter {
  id: number;
  name: string;
  description?: string;
  kind: "human" | "pet" | string;
  gender?: string;
  age?: string;
  imageStatus?: string;
  imageUrl?: string | null;
  source?: string;
  archived?: boolean;
  redrawCount?: number;
  episodeCount?: number;
  projectCount?: number;
  latestCoverUrl?: string | null;
}

export interface CastList {
  characters: CastCharacter[];
  limit: number;
  tier: number;
}

export interface CastStyle {
  styleToken: string;
  imageStatus: string;
  imageUrl: string | null;
}

export interface CastAppearances {
  series: { episodeCount: number; projectCount: number };
  projects: unknown[];
}
