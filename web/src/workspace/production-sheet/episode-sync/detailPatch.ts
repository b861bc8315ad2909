import type { EpisodeDetail } from "../../../api";
import { mediaGateOf, SCRIPT_LIMIT } from "../episodeRules";
import { followEpisode, followOperation, type PendingOperation } from "../operationOutcome";
import type { SheetState } from "../sheetState";

/** What the sync keeps beside its state between two reads. */
export interface ReadMemory {
  syncedContent: string | null;
  mediaGateError: string | null;
  operation: PendingOperation | null;
}

/** A read's effect: the state patch, the memory after it, and whether the root should re-read. */
export interface DetailOutcome {
  patch: Partial<SheetState>;
  memory: ReadMemory;
  notifyParent: boolean;
}

/**
 * A new read of the episode: the draft follows the script unless the user edited it, a media
 * gate shown from a refusal follows the episode, and a followed operation may end.
 */
export function applyDetail(
  state: SheetState,
  memory: ReadMemory,
  detail: EpisodeDetail,
): DetailOutcome {
  const patch: Partial<SheetState> = { detail, syncError: null, firstReadFailed: false };
  const text = detail.episode.content ?? "";
  const draft = state.draft;
  const synced = memory.syncedContent;
  if (synced === null || draft === synced || draft === text) {
    patch.draft = text.slice(0, SCRIPT_LIMIT);
    patch.newerScript = false;
  } else if (text !== synced) {
    patch.newerScript = true;
  }

  let mediaGateError = memory.mediaGateError;
  if (mediaGateError !== null) {
    const old = mediaGateError;
    mediaGateError = mediaGateOf(detail);
    if (state.error && "key" in state.error && state.error.key === old) {
      patch.error = mediaGateError ? { key: mediaGateError } : null;
    }
  }

  let operation = memory.operation;
  let notifyParent = false;
  if (operation) {
    if (followOperation(operation, detail, patch)) {
      operation = null;
      notifyParent = true;
    }
  } else if (followEpisode(state.detail, detail, patch)) {
    notifyParent = true;
  }
  return { patch, memory: { syncedContent: text, mediaGateError, operation }, notifyParent };
}
