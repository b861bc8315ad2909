import type { EpisodeDetail } from "../../../api";
import { isEpisodeBusy, projectScriptsGenerating } from "../episodeRules";

export const POLL_MS = 4000;

/** What decides the next read of the episode. */
export interface ReadPlanInputs {
  active: boolean;
  /** A write is in flight: reads wait for its end. */
  mutating: boolean;
  /** A read was asked for while one ran. */
  readAgain: boolean;
  /** A submitted operation is being followed. */
  following: boolean;
  detail: EpisodeDetail | null;
  mediaGate: string | null;
}

/** How long until the next read: at once when one was asked for meanwhile, 4 s while busy. */
export function nextReadWait(inputs: ReadPlanInputs): number | null {
  if (!inputs.active || inputs.mutating) return null;
  if (inputs.readAgain) return 0;
  const polling =
    inputs.following ||
    isEpisodeBusy(inputs.detail) ||
    projectScriptsGenerating(inputs.detail) ||
    inputs.mediaGate === "production.mediaGateOtherScripts";
  return polling ? POLL_MS : null;
}
