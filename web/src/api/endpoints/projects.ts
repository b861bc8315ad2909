import { apiDelete, apiGet, apiGetRepeated, apiPatch, apiPost } from "../commands";
import { unwrapApiResult } from "../errors";
import type { CloudProject, CloudProjectPage, ProjectDetail } from "../models";
import type {
  CostBreakdownEntry,
  CostEstimate,
  CostEstimateParams,
  DeletedProjectEntry,
  OutlineEpisode,
} from "../types";
import { fieldsOf, listOf, type Fields } from "./reading";

const PROJECT = "v1/tobrel/drama/project";

export async function getProjects(page = 1): Promise<CloudProjectPage> {
  return unwrapApiResult(await apiGet(`v1/tobrel/drama/projects?page=${page}&limit=20`));
}

/** The project list, read page by page (the pages after the first in parallel), at most max. */
export async function getAllProjects(max = 200): Promise<CloudProject[]> {
  const first = await getProjects(1);
  const pagination = fieldsOf(first).pagination;
  if (typeof pagination !== "object" || pagination === null) {
    throw new Error("Sorvanta returned a project list without pagination.");
  }
  const { totalPages, limit } = pagination as CloudProjectPage["pagination"];
  const lastPage = Math.min(Number(totalPages), Math.ceil(max / Number(limit)));
  const firstList = listOf<CloudProject>(first.list);
  if (!(lastPage > 1)) return firstList.slice(0, max);
  const pages = Array.from({ length: lastPage - 1 }, (_, index) => getProjects(index + 2));
  const rest = await Promise.all(pages);
  return [firstList, ...rest.map((page) => listOf<CloudProject>(page.list))].flat().slice(0, max);
}

export async function getProject(id: number): Promise<ProjectDetail> {
  return unwrapApiResult(await apiGetRepeated(`${PROJECT}/${id}`));
}

export async function postProject(body: Fields): Promise<{ projectId: number; deduped: boolean }> {
  return unwrapApiResult(await apiPost(PROJECT, body));
}

export async function deleteProject(id: number): Promise<unknown> {
  return unwrapApiResult(await apiDelete(`${PROJECT}/${id}`));
}

export async function getRecentlyDeleted(): Promise<{ list: DeletedProjectEntry[] }> {
  return unwrapApiResult(await apiGet("v1/tobrel/drama/recently-deleted"));
}

export async function postProjectRestore(id: number): Promise<void> {
  unwrapApiResult(await apiPost(`${PROJECT}/${id}/restore`, {}));
}

export async function getProjectNextSuggestions(
  id: number,
  refresh = false,
): Promise<{ source: unknown; suggestions: unknown[] }> {
  const query = refresh ? "?refresh=1" : "";
  const data = fieldsOf(unwrapApiResult(await apiGet(`${PROJECT}/${id}/next-suggestions${query}`)));
  return { source: data.source, suggestions: listOf(data.suggestions).slice(0, 3) };
}

export interface ProjectNextBody {
  customChoice?: string | null;
  episodeLength?: number | string | null;
  genMedia?: boolean;
}

export async function postProjectNext(
  id: number,
  body: ProjectNextBody,
): Promise<{ episodeId: number }> {
  return unwrapApiResult(await apiPost(`${PROJECT}/${id}/next`, body));
}

export async function postProjectTitleHooks(
  id: number,
  regenerate = false,
): Promise<{ cached: boolean; hooks: unknown[] }> {
  const body = regenerate ? { regenerate: true } : {};
  const data = fieldsOf(unwrapApiResult(await apiPost(`${PROJECT}/${id}/title-hooks`, body)));
  return { cached: data.cached === true, hooks: listOf(data.hooks).slice(0, 3) };
}

export async function postProjectTitle(id: number, title: string): Promise<{ title: string }> {
  const sent = title.trim();
  const data = fieldsOf(unwrapApiResult(await apiPost(`${PROJECT}/${id}/title`, { title: sent })));
  const answered = typeof data.title === "string" ? data.title.trim() : "";
  return { title: answered || sent };
}

export async function postProjectTone(id: number, tone: string): Promise<{ tone: unknown }> {
  const data = fieldsOf(unwrapApiResult(await apiPost(`${PROJECT}/${id}/tone`, { tone })));
  return { tone: data.tone ?? tone };
}

export interface VideoSettings {
  videoProvider?: string;
  videoResolution?: string;
}

export async function patchProjectVideoSettings(id: number, body: VideoSettings): Promise<unknown> {
  const sent: Fields = {};
  if (body.videoProvider !== undefined) sent.videoProvider = body.videoProvider;
  if (body.videoResolution !== undefined) sent.videoResolution = body.videoResolution;
  return unwrapApiResult(await apiPatch(`${PROJECT}/${id}/video-settings`, sent));
}

export async function patchProjectOutline(
  id: number,
  episodes: OutlineEpisode[],
): Promise<OutlineEpisode[]> {
  const data = fieldsOf(unwrapApiResult(await apiPatch(`${PROJECT}/${id}/outline`, { episodes })));
  return data.outline as OutlineEpisode[];
}

export interface ProjectConfirmBody {
  userEnding?: string;
  videoAudio: boolean;
  videoDuration: number;
  videoProvider: string;
  videoResolution: string;
}

export async function postProjectConfirm(id: number, body: ProjectConfirmBody): Promise<unknown> {
  const sent: Fields = {};
  if (body.userEnding !== undefined) sent.userEnding = body.userEnding;
  sent.videoAudio = body.videoAudio;
  sent.videoDuration = body.videoDuration;
  sent.videoProvider = body.videoProvider;
  sent.videoResolution = body.videoResolution;
  return unwrapApiResult(await apiPost(`${PROJECT}/${id}/confirm`, sent));
}

export async function patchProjectCollection(
  id: number,
  collectionId: number | null,
): Promise<unknown> {
  return unwrapApiResult(await apiPatch(`${PROJECT}/${id}/collection`, { collectionId }));
}

export async function postProjectExportPdf(id: number): Promise<{ url: string }> {
  return unwrapApiResult(await apiPost(`${PROJECT}/${id}/export-pdf`, {}));
}

// The creation cost estimate.

const ESTIMATE_TIMEOUT_MS = 6_000;

const estimateKeys: readonly (keyof CostEstimateParams)[] = [
  "artStyle",
  "episodeLength",
  "genMedia",
  "mode",
  "projectId",
  "soundMode",
  "videoDuration",
  "videoProvider",
  "videoResolution",
  "workflow",
];

export function costEstimateQuery(params: CostEstimateParams): string {
  const query = new URLSearchParams();
  for (const key of estimateKeys) {
    const value = params[key];
    if (value == null) continue;
    if (typeof value === "number" && !(Number.isFinite(value) && value > 0)) continue;
    query.append(key, String(value));
  }
  return query.toString();
}

const isAmount = (value: unknown): value is number =>
  typeof value === "number" && Number.isFinite(value) && value >= 0;

const costSteps = ["boardImage", "characterImage", "outline", "script", "video"];

function isBreakdownEntry(value: unknown): value is CostBreakdownEntry {
  const entry = fieldsOf(value);
  return (
    value === entry &&
    costSteps.includes(entry.step as string) &&
    isAmount(entry.credits) &&
    isAmount(entry.unitList) &&
    isAmount(entry.count) &&
    Number.isInteger(entry.count)
  );
}

/** Checks an estimate reply; a price the page cannot trust is refused rather than shown. */
export function validateCostEstimate(value: unknown): CostEstimate {
  const estimate = fieldsOf(value);
  if (!isAmount(estimate.estimate) || !isAmount(estimate.listEstimate)) {
    throw new Error("Invalid episode budget response");
  }
  if (typeof estimate.media !== "boolean") throw new Error("Invalid episode budget response");
  const full = fieldsOf(estimate.fullEpisode);
  const fullUsable =
    estimate.fullEpisode === full &&
    isAmount(full.estimate) &&
    full.estimate > 0 &&
    isAmount(full.listEstimate) &&
    full.listEstimate > 0;
  if (estimate.estimate === 0 && !fullUsable) throw new Error("Invalid episode budget response");
  if (estimate.balance != null && !isAmount(estimate.balance)) {
    throw new Error("Invalid episode budget balance");
  }
  for (const key of ["sufficient", "precheck"]) {
    if (estimate[key] != null && typeof estimate[key] !== "boolean") {
      throw new Error("Invalid episode budget decision");
    }
  }
  const breakdown =
    Array.isArray(estimate.breakdown) && estimate.breakdown.every(isBreakdownEntry)
      ? (estimate.breakdown as CostBreakdownEntry[])
      : [];
  const checked: Fields = { ...estimate, balance: estimate.balance ?? null, breakdown };
  if (fullUsable) checked.fullEpisode = full;
  else delete checked.fullEpisode;
  return checked as CostEstimate;
}

/** Reads the estimate, giving up after 6 s; a late answer is ignored. */
export async function getEpisodeCostEstimate(params: CostEstimateParams): Promise<CostEstimate> {
  let timer: ReturnType<typeof setTimeout> | undefined;
  const timeout = new Promise<never>((_, reject) => {
    timer = setTimeout(() => reject(new Error("Episode budget timed out")), ESTIMATE_TIMEOUT_MS);
  });
  const request = apiGet(`v1/tobrel/drama/episode-cost-estimate?${costEstimateQuery(params)}`);
  try {
    const result = await Promise.race([request, timeout]);
    return validateCostEstimate(unwrapApiResult(result));
  } finally {
    clearTimeout(timer);
  }
}
