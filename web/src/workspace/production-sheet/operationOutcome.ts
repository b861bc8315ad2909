import type { EpisodeDetail } from "../../api";
import {
  episodeFingerprint,
  failureMarkers,
  isEpisodeBusy,
  isKindPending,
  isScriptRolledBack,
  operationKindOf,
  projectScriptsGenerating,
  workingMarkers,
  type OperationAction,
} from "./episodeRules";
import type { Line, SheetState } from "./sheetState";

/** Reads that may pass without any sign of a submitted request before it is given up as unknown. */
export const UNSETTLED_READ_LIMIT = 8;

/** A submitted request followed through the episode's reads until they show how it ended. */
export interface PendingOperation {
  action: OperationAction;
  phase: "accepted" | "uncertain";
  baseline: string;
  /** Failures present at the start that have not been worked on since. */
  oldFailures: Set<string>;
  observedPending: boolean;
  quietReads: number;
  success: Line;
}

/** An operation submitted on top of the episode as last read. */
export function newOperation(
  action: OperationAction,
  detail: EpisodeDetail | null,
  success: Line,
  phase: PendingOperation["phase"],
  observedPending: boolean,
): PendingOperation {
  return {
    action,
    phase,
    baseline: episodeFingerprint(detail),
    oldFailures: new Set(detail ? failureMarkers(operationKindOf(action), detail) : []),
    observedPending,
    quietReads: 0,
    success,
  };
}

/**
 * Takes one read into the operation's record and the sheet's patch. True when the read shows
 * how the operation ended.
 */
export function followOperation(
  operation: PendingOperation,
  detail: EpisodeDetail,
  patch: Partial<SheetState>,
): boolean {
  const kind = operationKindOf(operation.action);
  const pending = isKindPending(kind, detail);
  if (pending) operation.observedPending = true;
  for (const marker of workingMarkers(kind, detail)) operation.oldFailures.delete(marker);
  const changed = episodeFingerprint(detail) !== operation.baseline;
  const unseen = !operation.observedPending && !changed;
  if (!pending && unseen) operation.quietReads += 1;
  const stillRunning = pending || (unseen && operation.quietReads < UNSETTLED_READ_LIMIT);
  if (stillRunning) {
    patch.running = true;
    patch.success = {
      key:
        operation.phase === "uncertain"
          ? "productionStatus.requestUnknown"
          : "productionStatus.accepted",
    };
    return false;
  }
  patch.running = isEpisodeBusy(detail);
  const failed = failureMarkers(kind, detail).some((marker) => !operation.oldFailures.has(marker));
  if (unseen) {
    patch.success = { key: "productionStatus.requestUnsettled" };
  } else if (failed) {
    const rolledBack = kind === "script" && isScriptRolledBack(detail);
    patch.error = {
      key: !rolledBack
        ? "productionStatus.operationFailed"
        : operation.action === "apply"
          ? "productionStatus.applyRolledBack"
          : "productionStatus.rewriteRolledBack",
    };
    patch.success = null;
  } else {
    patch.success =
      kind === "script"
        ? { key: "productionStatus.scriptDone" }
        : kind === "sync"
          ? operation.success
          : { key: "drama:common.done" };
  }
  return true;
}

/**
 * Takes a read with no operation of ours outstanding into the sheet's patch: work started
 * elsewhere shows as running, and its end as done or failed. True when the project should be
 * read again.
 */
export function followEpisode(
  previous: EpisodeDetail | null,
  detail: EpisodeDetail,
  patch: Partial<SheetState>,
): boolean {
  const busy = isEpisodeBusy(detail);
  patch.running = busy;
  if (busy) patch.success = { key: "drama:common.generating" };
  if (previous && isEpisodeBusy(previous) && !busy) {
    const status = detail.episode.status;
    if (status === "failed" || status === "failed_credits") {
      patch.error = { key: "productionStatus.operationFailed" };
      patch.success = null;
    } else if (previous.episode.status === "generating" && isScriptRolledBack(detail)) {
      patch.error = { key: "productionStatus.rewriteRolledBack" };
      patch.success = null;
    } else {
      patch.success = { key: "drama:common.done" };
    }
    return true;
  }
  return projectScriptsGenerating(previous) && !projectScriptsGenerating(detail);
}
