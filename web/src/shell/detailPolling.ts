import { startFollow } from "../ui";

export const detailPollInterval = 4_000;

export interface DetailChain<Detail> {
  read: () => Promise<Detail>;
  /** The chain's own checks besides being alive: session, read sequence, selection. */
  mayApply: () => boolean;
  onLoading: () => void;
  onDetail: (detail: Detail) => void;
  isGenerating: (detail: Detail) => boolean;
  /** Time (ms) until which the project is polled even when nothing is generating. */
  fastPollDeadline: () => number;
  /** After at least one repeated read, when the project has settled. */
  onSettled: () => void;
  /** A refusal; a passing failure (the network, 408, 429, 5xx) is tried again instead. */
  onFailure: (error: unknown) => void;
  /** True from the second passing failure in a row, false once the service answers again. */
  onReconnecting: (reconnecting: boolean) => void;
  now?: () => number;
}

/**
 * Reads the selected project, and reads it again every 4 s while something is generating or
 * the fast-poll window is open. Answers the function that stops the chain.
 */
export function startDetailChain<Detail>(chain: DetailChain<Detail>): () => void {
  const now = chain.now ?? Date.now;
  let polled = false;
  const follow = startFollow<{ detail: Detail } | null>({
    // A chain whose selection or session moved on reads nothing more.
    read: async () => {
      if (!chain.mayApply()) return null;
      chain.onLoading();
      return { detail: await chain.read() };
    },
    onAnswer: (answer) => {
      if (answer && chain.mayApply()) chain.onDetail(answer.detail);
    },
    next: (answer) => {
      if (!answer || !chain.mayApply()) return null;
      if (chain.isGenerating(answer.detail) || now() < chain.fastPollDeadline()) {
        polled = true;
        return detailPollInterval;
      }
      if (polled) chain.onSettled();
      return null;
    },
    onRefused: (error) => {
      if (chain.mayApply()) chain.onFailure(error);
    },
    onReconnecting: (reconnecting) => {
      if (chain.mayApply()) chain.onReconnecting(reconnecting);
    },
  });
  return follow.stop;
}
