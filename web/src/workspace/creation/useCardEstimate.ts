import { useEffect, useState } from "react";
import { getEpisodeCostEstimate } from "../../api";
import type { CostEstimate, CostEstimateParams, QualityTierCatalog } from "../../api/types";
import type { BudgetRequest } from "./budget";
import { estimateKey } from "./quote";

export type EstimateState = "loading" | "ready" | "unavailable";

export interface CardEstimate {
  key: string;
  state: EstimateState;
  quote: CostEstimate | null;
}

const settleMs = 400;

/**
 * The budget card's quote: asked 400 ms after the settings settle, kept by key for the life of the
 * form so that going back to an earlier choice shows its quote at once. The cache is dropped when
 * the user signs out.
 */
export function useCardEstimate(
  request: BudgetRequest,
  catalog: QualityTierCatalog | null | undefined,
  enabled: boolean,
) {
  const [cache] = useState(() => new Map<string, CostEstimate>());
  const [answer, setAnswer] = useState<CardEstimate | null>(null);
  const key = estimateKey(request, catalog);

  useEffect(() => {
    if (!enabled) {
      cache.clear();
      return undefined;
    }
    if (cache.has(key)) return undefined;
    let alive = true;
    // The key holds the estimate's parameters: what is asked always matches what is cached.
    const params = (JSON.parse(key) as { parameters: CostEstimateParams }).parameters;
    const timer = setTimeout(() => {
      getEpisodeCostEstimate(params).then(
        (quote) => {
          cache.set(key, quote);
          if (alive) setAnswer({ key, state: "ready", quote });
        },
        () => {
          if (alive) setAnswer({ key, state: "unavailable", quote: null });
        },
      );
    }, settleMs);
    return () => {
      alive = false;
      clearTimeout(timer);
    };
  }, [key, enabled, cache]);

  const cached = cache.get(key);
  const estimate: CardEstimate = cached
    ? { key, state: "ready", quote: cached }
    : answer?.key === key
      ? answer
      : { key, state: "loading", quote: null };
  return { estimate, cache };
}
