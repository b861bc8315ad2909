import { useEffect, useState } from "react";
import { getEpisodeCostEstimate } from "../../api";
import type { CostEstimate, CostEstimateParams, QualityTierCatalog } from "../../api/types";
import { useServiceRead } from "../../ui";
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
  const key = estimateKey(request, catalog);
  // The settings that stood still for 400 ms: only those are asked for.
  const [settled, setSettled] = useState<string | null>(null);
  useEffect(() => {
    const timer = setTimeout(() => setSettled(key), settleMs);
    return () => clearTimeout(timer);
  }, [key]);
  useEffect(() => {
    if (!enabled) cache.clear();
  }, [enabled, cache]);

  const asked = enabled && settled === key && !cache.has(key) ? key : null;
  // The key holds the estimate's parameters: what is asked always matches what is cached.
  const read = useServiceRead(asked === null ? null : ["card-estimate", asked], () =>
    getEpisodeCostEstimate((JSON.parse(key) as { parameters: CostEstimateParams }).parameters),
  );
  if (asked !== null && read.data !== undefined) cache.set(asked, read.data);
  const answer: CardEstimate | null =
    asked !== null && read.error ? { key: asked, state: "unavailable", quote: null } : null;

  const cached = cache.get(key);
  const estimate: CardEstimate = cached
    ? { key, state: "ready", quote: cached }
    : answer?.key === key
      ? answer
      : { key, state: "loading", quote: null };
  return { estimate, cache };
}
