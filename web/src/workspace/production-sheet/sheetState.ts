import type { EpisodeDetail, MediaBatchQuote, WholeclipGroup } from "../../api";

/** A status text: a translation key with its values, or a text the service wrote. */
export type Line = { key: string; values?: Record<string, unknown> } | { text: string };

export type ProductionConfirmation =
  | { kind: "apply" | "rewrite"; force: boolean; price: number }
  | { kind: "revert" }
  | { kind: "media"; mixByStar: boolean; phase: "image" | "video"; quote: MediaBatchQuote }
  | {
      kind: "retake";
      group: WholeclipGroup;
      hd: boolean;
      mode: "block" | "perShot";
      quote: MediaBatchQuote;
    };

export interface SheetState {
  detail: EpisodeDetail | null;
  /** A first read has failed and nothing was read yet. */
  firstReadFailed: boolean;
  draft: string;
  newerScript: boolean;
  busy: string;
  running: boolean;
  error: Line | null;
  success: Line | null;
  syncError: Line | null;
  /** Reads failed twice in a row and are being tried again. */
  reconnecting: boolean;
  complianceHint: string | null;
  confirmation: ProductionConfirmation | null;
  continuity: ContinuityResult | null;
}

export interface ContinuityResult {
  consistent: boolean;
  issues: { episodeNo: number; issue: string }[];
}

export const initialSheetState: SheetState = {
  detail: null,
  firstReadFailed: false,
  draft: "",
  newerScript: false,
  busy: "",
  running: false,
  error: null,
  success: null,
  syncError: null,
  reconnecting: false,
  complianceHint: null,
  confirmation: null,
  continuity: null,
};
