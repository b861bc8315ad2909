import {
  apiGet,
  apiGetRepeated,
  apiPatch,
  apiPost,
  apiPut,
  selectAndUploadStoryboardImage,
} from "../commands";
import { unwrapApiResult } from "../errors";
import type { DialogueLine, EpisodeDetail } from "../models";
import type {
  MediaBatchQuote,
  StoryboardMediaKind,
  StoryboardVersion,
  WholeclipGroup,
} from "../types";
import { fieldsOf, isBlank, listOf, type Fields } from "./reading";

const EPISODE = "v1/tobrel/drama/episode";
const STORYBOARD = "v1/tobrel/drama/storyboard";

export async function getEpisode(id: number): Promise<EpisodeDetail> {
  return unwrapApiResult(await apiGetRepeated(`${EPISODE}/${id}`));
}

export async function putEpisodeContent(
  id: number,
  content: string,
): Promise<{ complianceHint?: unknown }> {
  return unwrapApiResult(await apiPut(`${EPISODE}/${id}/content`, { content }));
}

export async function postEpisodeApplyContent(id: number, force = false): Promise<unknown> {
  return unwrapApiResult(await apiPost(`${EPISODE}/${id}/apply-content`, force ? { force } : {}));
}

export async function postEpisodeRewrite(
  id: number,
  instruction: string | null | undefined,
  force = false,
): Promise<unknown> {
  const body: Fields = {};
  if (!isBlank(instruction)) body.instruction = (instruction as string).trim();
  if (force) body.force = true;
  return unwrapApiResult(await apiPost(`${EPISODE}/${id}/rewrite`, body));
}

export async function postEpisodeRevert(id: number): Promise<unknown> {
  return unwrapApiResult(await apiPost(`${EPISODE}/${id}/revert`, {}));
}

export async function postEpisodeContinuityCheck(id: number): Promise<unknown> {
  return unwrapApiResult(await apiPost(`${EPISODE}/${id}/continuity-check`, {}));
}

export interface AssembleOptions {
  bgm: unknown;
  narrationCards: unknown;
  subtitles: unknown;
  transition: unknown;
}

export async function postEpisodeAssemble(
  id: number,
  options: AssembleOptions,
  force = false,
): Promise<unknown> {
  const { bgm, narrationCards, subtitles, transition } = options;
  const body = { force, options: { bgm, narrationCards, subtitles, transition } };
  return unwrapApiResult(await apiPost(`${EPISODE}/${id}/assemble`, body));
}

/** The episode's whole-clip groups; those rendered shot by shot are not offered. */
export async function postEpisodeWholeclipGroups(id: number): Promise<WholeclipGroup[]> {
  const data = fieldsOf(unwrapApiResult(await apiPost(`${EPISODE}/${id}/wholeclip-groups`, {})));
  return listOf<WholeclipGroup>(data.groups).filter((group) => fieldsOf(group).perShot !== true);
}

export async function quoteEpisodeWholeclipRetake(
  id: number,
  groupIndex: number,
): Promise<unknown> {
  const body = { dryRun: true, groupIndex };
  return unwrapApiResult(await apiPost(`${EPISODE}/${id}/wholeclip-retake`, body));
}

export async function postEpisodeWholeclipRetake(id: number, groupIndex: number): Promise<unknown> {
  return unwrapApiResult(await apiPost(`${EPISODE}/${id}/wholeclip-retake`, { groupIndex }));
}

export async function patchEpisodeSegment(
  episodeId: number,
  boardId: number,
  videoDesc: string,
  dialogueLines: readonly DialogueLine[],
): Promise<unknown> {
  const board = {
    boardId,
    dialogueLines: dialogueLines.map(({ speaker, text }) => ({ speaker, text })),
    videoDesc: videoDesc.trim(),
  };
  return unwrapApiResult(await apiPatch(`${EPISODE}/${episodeId}/segment`, { boards: [board] }));
}

export async function postProjectMediaBatch(projectId: number, body: Fields): Promise<unknown> {
  return unwrapApiResult(await apiPost(`v1/tobrel/drama/project/${projectId}/media-batch`, body));
}

export type MediaPhase = "image" | "video";

export async function quoteEpisodeMedia(
  projectId: number,
  episodeId: number,
  phase: MediaPhase,
  mixByStar = false,
): Promise<MediaBatchQuote> {
  const body = { dryRun: true, episodeId, mixByStar, phase, scope: "episode" };
  return (await postProjectMediaBatch(projectId, body)) as MediaBatchQuote;
}

export function startEpisodeMedia(
  projectId: number,
  episodeId: number,
  phase: MediaPhase,
  mixByStar = false,
): Promise<unknown> {
  return postProjectMediaBatch(projectId, { episodeId, mixByStar, phase, scope: "episode" });
}

function groupVideosBody(episodeId: number, groupIndex: number, options?: Fields): Fields {
  return {
    episodeId,
    forcePerShot: true,
    groupIndex,
    phase: "video",
    ...options,
    scope: "episode",
  };
}

export async function quoteGroupVideos(
  projectId: number,
  episodeId: number,
  groupIndex: number,
  options?: Fields,
): Promise<MediaBatchQuote> {
  const body = { dryRun: true, ...groupVideosBody(episodeId, groupIndex, options) };
  return (await postProjectMediaBatch(projectId, body)) as MediaBatchQuote;
}

export function startGroupVideos(
  projectId: number,
  episodeId: number,
  groupIndex: number,
  options?: Fields,
): Promise<unknown> {
  return postProjectMediaBatch(projectId, groupVideosBody(episodeId, groupIndex, options));
}

export async function postStoryboardStar(id: number, starred: boolean): Promise<unknown> {
  return unwrapApiResult(await apiPost(`${STORYBOARD}/${id}/star`, { starred }));
}

export interface StoryboardImageRequest {
  hd?: boolean;
  prompt?: string | null;
  regenerate: boolean;
}

export async function postStoryboardImage(
  id: number,
  request: StoryboardImageRequest,
): Promise<unknown> {
  const body: Fields = {};
  if (request.hd === true) body.hd = true;
  if (!isBlank(request.prompt)) body.prompt = (request.prompt as string).trim();
  body.regenerate = request.regenerate;
  return unwrapApiResult(await apiPost(`${STORYBOARD}/${id}/image`, body));
}

/** Values left undefined are not sent. */
export interface StoryboardVideoBody {
  audio?: boolean;
  duration?: number;
  provider?: string;
  regenerate: boolean;
  resolution?: string;
}

export async function postStoryboardVideo(id: number, body: StoryboardVideoBody): Promise<unknown> {
  const { audio, duration, provider, regenerate, resolution } = body;
  const sent = { audio, duration, provider, regenerate, resolution };
  return unwrapApiResult(await apiPost(`${STORYBOARD}/${id}/video`, sent));
}

export async function uploadStoryboardImage(
  storyboardId: number,
): Promise<{ fileName: string; imageUrl: unknown } | null> {
  const upload = await selectAndUploadStoryboardImage(storyboardId);
  if (!upload) return null;
  const data = fieldsOf(unwrapApiResult(upload.response));
  return { fileName: upload.fileName, imageUrl: data.imageUrl };
}

export async function getStoryboardVersions(
  id: number,
  kind: StoryboardMediaKind,
): Promise<StoryboardVersion[]> {
  const data = unwrapApiResult(await apiGet(`${STORYBOARD}/${id}/${kind}/versions`));
  return listOf<Fields>(data).map(
    (entry) => ({ ...entry, id: entry.id ?? entry.versionId }) as StoryboardVersion,
  );
}

export async function postStoryboardActivate(
  id: number,
  kind: StoryboardMediaKind,
  versionId: number,
): Promise<unknown> {
  const path = `${STORYBOARD}/${id}/${kind === "image" ? "image" : "video"}/activate`;
  return unwrapApiResult(await apiPost(path, { versionId }));
}
