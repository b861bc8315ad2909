// Records of the episode endpoints: media quotes, whole-clip groups, storyboard versions.
// Service records are held as sent; only the fields the page reads are named.

export interface MediaBatchQuote {
  estimate: number;
  balance: number;
  shots: number;
  provisional: boolean;
}

export interface WholeclipGroup {
  index: number;
  shotFrom: number;
  shotTo: number;
  seconds: number;
  credits: number;
  perShot: boolean;
}

export interface StoryboardVersion {
  id: number;
  versionId?: number;
  versionNo: number;
  url: string;
  source: string;
  isActive: boolean;
}

export type StoryboardMediaKind = "image" | "video";
