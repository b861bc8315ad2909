// Records of the project endpoints: outlines, cost estimates, the bin.
// Service records are held as sent; only the fields the page reads are named.

export interface OutlineEpisode {
  episodeNo: number;
  title: string;
  synopsis: string;
}

export type CostStep = "boardImage" | "characterImage" | "outline" | "script" | "video";

export interface CostBreakdownEntry {
  step: CostStep;
  credits: number;
  unitList: number;
  count: number;
}

export interface CostEstimate {
  estimate: number;
  listEstimate: number;
  media: boolean;
  fullEpisode?: { estimate: number; listEstimate: number };
  balance: number | null;
  sufficient?: boolean | null;
  precheck?: boolean | null;
  breakdown: CostBreakdownEntry[];
  [key: string]: unknown;
}

export interface CostEstimateParams {
  artStyle?: string | null;
  episodeLength?: number | string | null;
  genMedia?: boolean | null;
  mode?: string | null;
  projectId?: number | null;
  soundMode?: string | null;
  videoDuration?: number | null;
  videoProvider?: string | null;
  videoResolution?: string | null;
  workflow?: string | null;
}

export interface DeletedProjectEntry {
  id: number;
  title: string;
  daysLeft: number;
}
