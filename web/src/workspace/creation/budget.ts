import type { CostEstimate, QualityTier, QualityTierCatalog } from "../../api/types";

// What a new project costs: the charge taken when it starts and an estimate for the whole first
// episode, from the service's quote when there is one and from the price catalogue otherwise.

export interface EpisodeBudget {
  now: number | null;
  nowList: number | null;
  total: number | null;
  totalList: number | null;
}

export type Structure = "interactive" | "oneshot";
export type Workflow = "step" | "auto";

export type ServerPrecheck =
  { kind: "ok" } | { kind: "unknown" } | { kind: "blocked"; estimate: number; balance: number };

export interface BudgetVerdict {
  required: number | null;
  insufficient: boolean;
  short: number | null;
  tight: boolean;
}

/** Fallback charges handed by the root, by the way the project is made. */
export interface CreationPrices {
  auto?: number;
  director?: number;
  adapt?: number;
}

/** What the budget reads from the form's request. */
export interface BudgetRequest {
  mode: Structure;
  workflow: Workflow;
  artStyle: string;
  episodeLength: string;
  videoResolution: string;
}

export const shotsPerEpisodeLength: Readonly<Record<string, number>> = {
  flash: 3,
  short: 4,
  standard: 8,
  long: 14,
  epic: 20,
};

const charactersPerEpisode = 5;
const videoSecondsPerShot = 5;

const amount = (value: unknown): number | null =>
  typeof value === "number" && Number.isFinite(value) && value >= 0 ? value : null;

type ActionName = keyof QualityTierCatalog["actions"];

/** The catalogue's price of an action: the member price, or with `list` the list price. */
export function actionPriceOf(
  catalog: QualityTierCatalog | null | undefined,
  action: ActionName,
  list: boolean,
): number | null {
  const price = catalog?.actions?.[action];
  if (!price) return null;
  return amount(list ? price.credits : (price.memberCredits ?? price.credits));
}

/** The tier that renders at this resolution. */
export function tierOfResolution(
  catalog: QualityTierCatalog | null | undefined,
  resolution: string,
): QualityTier | undefined {
  return (catalog?.tiers ?? []).find(
    (tier) => tier.businessResolution === resolution || tier.resolution === resolution,
  );
}

/** The catalogue's member prices of the three ways of creating. */
export function creationPricesOf(catalog: QualityTierCatalog | null | undefined): CreationPrices {
  const script = actionPriceOf(catalog, "script", false) ?? undefined;
  const outline = actionPriceOf(catalog, "outline", false) ?? undefined;
  return { auto: script, director: script, adapt: outline };
}

/** The fallback charge for this kind of creation. */
export function fallbackPriceOf(
  prices: CreationPrices | null | undefined,
  request: Pick<BudgetRequest, "mode" | "workflow">,
): number | null {
  if (request.mode === "oneshot") return amount(prices?.adapt);
  return amount(request.workflow === "auto" ? prices?.auto : prices?.director);
}

/** The budget from the catalogue alone. */
export function localEpisodeBudget(
  request: Pick<BudgetRequest, "mode" | "episodeLength" | "videoResolution">,
  catalog: QualityTierCatalog | null | undefined,
  fallbackPrice: number | null,
): EpisodeBudget {
  const action = request.mode === "oneshot" ? "outline" : "script";
  const now = actionPriceOf(catalog, action, false) ?? amount(fallbackPrice);
  const nowList = actionPriceOf(catalog, action, true) ?? now;
  const entry = tierOfResolution(catalog, request.videoResolution)?.durations?.find(
    (duration) => duration.seconds === videoSecondsPerShot,
  );
  const video = amount(entry?.memberCredits ?? entry?.credits);
  const videoList = amount(entry?.credits);
  const board = actionPriceOf(catalog, "boardImage", false);
  const boardList = actionPriceOf(catalog, "boardImage", true);
  const character = actionPriceOf(catalog, "characterImage", false);
  const characterList = actionPriceOf(catalog, "characterImage", true);
  if (
    request.mode === "oneshot" ||
    now === null ||
    nowList === null ||
    video === null ||
    videoList === null ||
    board === null ||
    boardList === null ||
    character === null ||
    characterList === null
  ) {
    return { now, nowList, total: null, totalList: null };
  }
  const shots = shotsPerEpisodeLength[request.episodeLength] ?? shotsPerEpisodeLength.standard;
  return {
    now,
    nowList,
    total: now + shots * (video + board) + charactersPerEpisode * character,
    totalList: nowList + shots * (videoList + boardList) + charactersPerEpisode * characterList,
  };
}

const positive = (value: unknown): value is number =>
  typeof value === "number" && Number.isFinite(value) && value > 0;

/** The service's quote laid over the local budget where it has figures of its own. */
export function mergeQuotedBudget(
  quote: CostEstimate | null | undefined,
  structure: Structure,
  local: EpisodeBudget,
): EpisodeBudget {
  if (!quote) return local;
  const step = structure === "oneshot" ? "outline" : "script";
  const charged = (quote.breakdown ?? []).filter((entry) => entry.step === step);
  const now = charged.length ? charged.reduce((sum, entry) => sum + entry.credits, 0) : local.now;
  const nowList = charged.length
    ? charged.reduce((sum, entry) => sum + entry.unitList * entry.count, 0)
    : local.nowList;
  const candidates = [quote.fullEpisode, quote.media === true ? quote : undefined];
  const full = candidates.find(
    (figures) => figures && positive(figures.estimate) && positive(figures.listEstimate),
  );
  return {
    now,
    nowList,
    total: full ? full.estimate : local.total,
    totalList: full ? full.listEstimate : local.totalList,
  };
}

/** The service's own balance check inside an estimate. */
export function serverPrecheckOf(estimate: unknown): ServerPrecheck {
  if (typeof estimate !== "object" || estimate === null) return { kind: "unknown" };
  const reply = estimate as Record<string, unknown>;
  if (typeof reply.error === "number" && reply.error !== 0) return { kind: "unknown" };
  const figures = (reply.error === 0 ? reply.data : reply) as Record<string, unknown> | null;
  if (typeof figures !== "object" || figures === null) return { kind: "unknown" };
  const need = amount(figures.estimate);
  if (need === null) return { kind: "unknown" };
  if (figures.precheck === false) return { kind: "ok" };
  const balance = amount(figures.balance);
  if (balance === null) return { kind: "unknown" };
  if (figures.sufficient !== undefined && typeof figures.sufficient !== "boolean") {
    return { kind: "unknown" };
  }
  if (figures.sufficient === false) return { kind: "blocked", estimate: need, balance };
  return { kind: "ok" };
}

/** Whether the balance covers what the chosen workflow charges. */
export function budgetVerdict(
  budget: EpisodeBudget,
  workflow: Workflow,
  balance: number | null | undefined,
  precheck: ServerPrecheck,
): BudgetVerdict {
  const base = workflow === "auto" ? (budget.total ?? budget.now) : budget.now;
  const blocked = precheck.kind === "blocked";
  const required = blocked ? Math.max(base ?? 0, precheck.estimate) : base;
  const known = amount(balance);
  const { total } = budget;
  return {
    required,
    insufficient: blocked || (known !== null && required !== null && known < required),
    short: total !== null && known !== null ? Math.max(0, total - known) : null,
    tight: total !== null && known !== null && known < total,
  };
}
