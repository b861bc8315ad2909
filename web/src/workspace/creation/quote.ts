import { getUserInfo } from "../../api";
import type { CostEstimateParams, QualityTierCatalog, UserProfile } from "../../api/types";
import { tierOfResolution, type BudgetRequest, type Workflow } from "./budget";

const balanceTimeoutMs = 6_000;

/** The estimate's query for a request under the given workflow. */
export function estimateParams(request: BudgetRequest, workflow: Workflow): CostEstimateParams {
  return {
    artStyle: request.artStyle,
    episodeLength: request.episodeLength,
    genMedia: workflow === "auto",
    mode: request.mode,
    soundMode: "dubbed",
    videoResolution: request.videoResolution,
    workflow,
  };
}

/**
 * Everything a quote depends on; a new key asks the service again. The budget card always asks
 * for the step-by-step workflow.
 */
export function estimateKey(
  request: BudgetRequest,
  catalog: QualityTierCatalog | null | undefined,
  workflow: Workflow = "step",
): string {
  return JSON.stringify({
    parameters: estimateParams(request, workflow),
    discount: catalog?.memberDiscount ?? null,
    actions: catalog?.actions ?? null,
    tier: tierOfResolution(catalog, request.videoResolution) ?? null,
  });
}

const counted = (value: unknown): number | null =>
  typeof value === "number" && Number.isFinite(value) && value >= 0 ? value : null;

/** The points of a profile: the account and the extra account; null when neither is known. */
export function pointsOf(profile: UserProfile | null | undefined): number | null {
  const account = counted(profile?.account);
  const extra = counted(profile?.extra_account);
  if (account === null && extra === null) return null;
  return (account ?? 0) + (extra ?? 0);
}

/** The balance read now, bounded by 6 s; any failure answers null. */
export async function refreshBalance(read = getUserInfo): Promise<number | null> {
  let timer: ReturnType<typeof setTimeout> | undefined;
  const timeout = new Promise<never>((_, reject) => {
    timer = setTimeout(() => reject(new Error("Balance refresh timed out")), balanceTimeoutMs);
  });
  try {
    return pointsOf(await Promise.race([read(), timeout]));
  } catch {
    return null;
  } finally {
    clearTimeout(timer);
  }
}
