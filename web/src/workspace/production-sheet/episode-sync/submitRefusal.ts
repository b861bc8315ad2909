import { errorText, isUncertainFailure } from "../../../api";
import { mediaGateFromError, operationKindOf, type OperationAction } from "../episodeRules";
import type { PendingOperation } from "../operationOutcome";
import type { Line } from "../sheetState";
import { messageLine, reasonOf } from "../submitFailure";

/** What a failed submission means for the sheet. */
export type SubmitRefusal =
  /** The work may be running after all: follow it like an accepted one. */
  | {
      kind: "follow";
      phase: PendingOperation["phase"];
      observedPending: boolean;
      success: Line;
    }
  /** A definite refusal: a media gate or an error line, and whether the episode is read again. */
  | { kind: "refused"; gate: string | null; error: Line; readAgain: boolean };

export function submitRefusal(action: OperationAction, error: unknown): SubmitRefusal {
  const reason = reasonOf(error);
  // Work already running counts as this submission only where the reads can show it end; a
  // revert refused because the episode is generating did nothing.
  const alreadyRunning = reason === "generating" && operationKindOf(action) !== "sync";
  if (alreadyRunning) {
    return {
      kind: "follow",
      phase: "accepted",
      observedPending: true,
      success: { key: "productionStatus.accepted" },
    };
  }
  if (isUncertainFailure(error)) {
    return {
      kind: "follow",
      phase: "uncertain",
      observedPending: false,
      success: { key: "productionStatus.requestUnknown" },
    };
  }
  const gate = action === "media" ? mediaGateFromError(errorText(error)) : null;
  return {
    kind: "refused",
    gate,
    error:
      gate !== null
        ? { key: gate }
        : reason === "no_content"
          ? { key: "productionStatus.scriptMissing" }
          : messageLine(error),
    readAgain:
      gate !== null || reason === "has_media" || reason === "no_content" || reason === "generating",
  };
}
