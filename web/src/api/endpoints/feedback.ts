import { apiDelete, apiGet, apiPost, selectAndUploadFeedbackScreenshot } from "../commands";
import { unwrapApiResult } from "../errors";
import type { FeedbackItem, FeedbackMessage, FeedbackPagination, FeedbackType } from "../types";
import {
  encoded,
  fieldsOf,
  invalidReply,
  isBlank,
  isFilledText,
  listOf,
  pageLimit,
  type Fields,
} from "./reading";

const FEEDBACK = "v1/feedback";

function feedbackPagination(data: Fields): FeedbackPagination {
  return (data.pagination as FeedbackPagination | undefined) ?? { hasMore: false };
}

export async function getFeedback(
  lastId: unknown = 0,
  limit = 30,
): Promise<{ items: FeedbackItem[]; pagination: FeedbackPagination }> {
  const path = `${FEEDBACK}?lastId=${encoded(lastId)}&limit=${pageLimit(limit, 30)}`;
  const data = fieldsOf(unwrapApiResult(await apiGet(path)));
  return { items: listOf<FeedbackItem>(data.items), pagination: feedbackPagination(data) };
}

/** The picked and uploaded screenshot; a reply without its address is refused. */
export async function uploadFeedbackScreenshot(): Promise<{
  fileName: string;
  url: string;
} | null> {
  const upload = await selectAndUploadFeedbackScreenshot();
  if (!upload) return null;
  const reply = fieldsOf(unwrapApiResult(upload.response));
  if (!isFilledText(reply.url)) throw invalidReply();
  const fileName =
    typeof reply.fileName === "string" && reply.fileName ? reply.fileName : upload.fileName;
  return { fileName, url: reply.url };
}

export interface FeedbackFields {
  contact?: string | null;
  description: string;
  appVersion: string;
  osVersion?: string | null;
  screenshotUrls?: readonly string[];
  title: string;
  type: FeedbackType;
}

export async function postFeedback(fields: FeedbackFields): Promise<FeedbackItem> {
  const body: Fields = {};
  if (!isBlank(fields.contact)) body.contact = (fields.contact as string).trim();
  body.description = fields.description.trim();
  // The service files desktop reports under these fixed device texts on every system.
  body.deviceInfo = {
    appVersion: fields.appVersion,
    deviceModel: "Mac",
    osVersion: fields.osVersion || "macOS",
    platform: "macOS",
  };
  body.priority = "medium";
  const screenshots = (fields.screenshotUrls ?? []).slice(0, 5);
  if (screenshots.length > 0) body.screenshotUrls = screenshots;
  body.title = fields.title.trim();
  body.type = fields.type;
  return unwrapApiResult(await apiPost(FEEDBACK, body));
}

export async function deleteFeedback(id: number): Promise<void> {
  unwrapApiResult(await apiDelete(`${FEEDBACK}/${id}`));
}

export async function getFeedbackMessages(
  id: number,
  lastId = 0,
  limit = 30,
): Promise<{ items: FeedbackMessage[]; pagination: FeedbackPagination }> {
  const after = Number.isFinite(lastId) ? Math.max(0, lastId) : 0;
  const path = `${FEEDBACK}/${id}/messages?lastId=${after}&limit=${pageLimit(limit, 30)}`;
  const data = fieldsOf(unwrapApiResult(await apiGet(path)));
  return { items: listOf<FeedbackMessage>(data.items), pagination: feedbackPagination(data) };
}

export async function postFeedbackMessages(
  id: number,
  message: { content?: string | null; imageUrls?: readonly string[] },
): Promise<unknown> {
  const body: Fields = {};
  if (!isBlank(message.content)) body.content = (message.content as string).trim();
  const images = (message.imageUrls ?? []).slice(0, 9);
  if (images.length > 0) body.imageUrls = images;
  return unwrapApiResult(await apiPost(`${FEEDBACK}/${id}/messages`, body));
}
