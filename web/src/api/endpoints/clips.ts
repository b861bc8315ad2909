import {
  apiDelete,
  apiGet,
  apiPost,
  selectAndParseDocument,
  selectAndUploadImage,
} from "../commands";
import { SorvantaApiError, unwrapApiResult } from "../errors";
import { normalizeAssetVerdict, type AssetVerdict } from "../shared";
import type {
  ApiResult,
  ClipHistory,
  ClipTask,
  ClipTaskStart,
  ClipTaskStatus,
  DocumentImport,
  PolishedPrompt,
} from "../types";
import { fieldsOf, invalidReply, isFilledText, type Fields } from "./reading";

const clipStatuses: readonly number[] = [-1, 0, 1, 2];
const clipTypes = ["image_to_video", "text_to_video"];

/** A number, or a text holding one; anything else (null, blanks, booleans) is not a number. */
function asNumber(value: unknown): number {
  if (typeof value === "number") return value;
  if (typeof value === "string" && value.trim() !== "") return Number(value);
  return Number.NaN;
}

const isPositiveId = (value: number) => Number.isSafeInteger(value) && value >= 1;
const isSafeCount = (value: unknown) =>
  typeof value === "number" && Number.isSafeInteger(value) && value >= 0;

/** A started clip, or the one already running for this user (envelope error 2). */
export function readClipTaskStart(result: ApiResult): ClipTaskStart {
  const body = fieldsOf(result.body);
  if (result.status >= 200 && result.status <= 299 && body.error === 2) {
    const taskId = asNumber(fieldsOf(body.data).taskId);
    if (!Number.isInteger(taskId) || taskId < 1) {
      const message = body.message ? String(body.message) : "The active clip could not be loaded.";
      throw new SorvantaApiError(message, 2);
    }
    return { inProgress: true, taskId };
  }
  const taskId = asNumber(fieldsOf(unwrapApiResult(result)).taskId);
  if (!Number.isInteger(taskId) || taskId < 1) {
    throw new SorvantaApiError("Sorvanta returned an invalid clip task.", 1);
  }
  return { inProgress: false, taskId };
}

export async function postImageToVideo(body: Fields): Promise<ClipTaskStart> {
  return readClipTaskStart(await apiPost("v1/tobrel/image-to-video", body));
}

export async function getTask(id: number): Promise<ClipTask> {
  const data = fieldsOf(unwrapApiResult(await apiGet(`v1/tobrel/task/${id}`)));
  const status = asNumber(data.status);
  if (!clipStatuses.includes(status)) {
    throw new SorvantaApiError("This clip task is not available.", 1);
  }
  return { ...data, id: asNumber(data.id) || id, status: status as ClipTaskStatus } as ClipTask;
}

/** A page of the clip history; its paging and entries are checked before the page trusts them. */
export async function getHistory(page = 1, limit = 50): Promise<ClipHistory> {
  const safePage = Number.isSafeInteger(Math.floor(page)) && page > 0 ? Math.floor(page) : 1;
  const safeLimit = Number.isFinite(limit) ? Math.min(50, Math.max(1, Math.floor(limit))) : 50;
  const result = await apiGet(`v1/tobrel/history?page=${safePage}&limit=${safeLimit}&scope=clip`);
  const data = fieldsOf(unwrapApiResult(result));
  const pagination = fieldsOf(data.pagination);
  const validPaging =
    Array.isArray(data.list) &&
    isSafeCount(pagination.total) &&
    pagination.page === safePage &&
    isSafeCount(pagination.limit) &&
    (pagination.limit as number) >= 1 &&
    (pagination.limit as number) <= 50 &&
    isSafeCount(pagination.totalPages);
  if (!validPaging) {
    throw new SorvantaApiError("Sorvanta returned invalid clip history pagination.", 1);
  }
  const list = (data.list as unknown[])
    .map(fieldsOf)
    .filter((entry) => clipTypes.includes(String(entry.type)))
    .map((entry) => {
      const id = asNumber(entry.id);
      const status = asNumber(entry.status);
      if (!isPositiveId(id) || !clipStatuses.includes(status)) {
        throw new SorvantaApiError("Sorvanta returned an invalid clip history task.", 1);
      }
      return { ...entry, id, status } as ClipTask;
    });
  return { list, pagination: data.pagination as ClipHistory["pagination"] };
}

export async function deleteTask(id: number): Promise<void> {
  unwrapApiResult(await apiDelete(`v1/tobrel/task/${id}`));
}

export async function postPolishPromptClip(fields: Fields): Promise<PolishedPrompt | null> {
  const body = { ...fields, surface: "clip" };
  const data = fieldsOf(unwrapApiResult(await apiPost("v1/tobrel/polish-prompt", body)));
  if (data.polished == null) return null;
  return { ...fieldsOf(data.polished), reason: data.reason } as PolishedPrompt;
}

export interface IdeaPolishFields {
  artStyle: string;
  lang: string;
  text: string;
}

export async function postPolishPromptIdea(
  fields: IdeaPolishFields,
): Promise<PolishedPrompt | null> {
  const body = { artStyle: fields.artStyle, lang: fields.lang, text: fields.text, surface: "idea" };
  const data = fieldsOf(unwrapApiResult(await apiPost("v1/tobrel/polish-prompt", body)));
  return (data.polished as PolishedPrompt | undefined) ?? null;
}

/** The service's view of a picture; any failure reads as "unknown", never as an error. */
export async function postAssetCheck(url: string, kind?: string): Promise<AssetVerdict> {
  try {
    const body: Fields = { url };
    if (kind !== undefined) body.kind = kind;
    const result = await apiPost("v1/tobrel/asset-check", body);
    const envelope = fieldsOf(result.body);
    if (result.status < 200 || result.status > 299 || envelope.error !== 0) return "unknown";
    return normalizeAssetVerdict(fieldsOf(envelope.data).verdict);
  } catch {
    return "unknown";
  }
}

/** The picked and uploaded image; the reply is its address, or a record with it as `url`. */
export async function uploadImage(): Promise<{ fileName: string; url: string } | null> {
  const upload = await selectAndUploadImage();
  if (!upload) return null;
  const data = unwrapApiResult(upload.response);
  const url = isFilledText(data) ? data : fieldsOf(data).url;
  if (!isFilledText(url)) throw invalidReply();
  return { fileName: upload.fileName, url };
}

export async function importDocument(): Promise<DocumentImport | null> {
  const upload = await selectAndParseDocument();
  if (!upload) return null;
  const data = fieldsOf(unwrapApiResult(upload.response));
  return { ...data, fileName: upload.fileName } as DocumentImport;
}
