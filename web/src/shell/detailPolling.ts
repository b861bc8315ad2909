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
  onFailure: (error: unknown) => void;
  now?: () => number;
}

/**
 * Reads the selected project, and reads it again every 4 s while something is generating or
 * the fast-poll window is open. Answers the function that stops the chain.
 */
export function startDetailChain<Detail>(chain: DetailChain<Detail>): () => void {
  const now = chain.now ?? Date.now;
  let alive = true;
  let polled = false;
  let timer: ReturnType<typeof setTimeout> | undefined;
  const allowed = () => alive && chain.mayApply();

  const read = async () => {
    if (!allowed()) return;
    chain.onLoading();
    let detail: Detail;
    try {
      detail = await chain.read();
    } catch (error) {
      if (allowed()) chain.onFailure(error);
      return;
    }
    if (!allowed()) return;
    chain.onDetail(detail);
    if (chain.isGenerating(detail) || now() < chain.fastPollDeadline()) {
      polled = true;
      timer = setTimeout(() => void read(), detailPollInterval);
    } else if (polled) {
      chain.onSettled();
    }
  };

  void read();
  return () => {
    alive = false;
    clearTimeout(timer);
  };
}
