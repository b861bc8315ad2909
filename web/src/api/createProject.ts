import type { Fields } from "./endpoints/reading";

/** An imported document as the creation form maps it onto episodes. */
export interface CreationDocument {
  docId: string;
  episodeLengths: string[];
  fileName: string;
  mapping: number[][];
}

/** What the creation form hands to the root's create handler. */
export interface CreationRequest {
  idea: string;
  format: "Series" | "Short film";
  aspectRatio: "9:16" | "16:9";
  artStyle: string;
  inputType?: "idea" | "novel";
  language?: string;
  mode?: "interactive" | "oneshot";
  episodeLength?: string;
  workflow?: "step" | "auto";
  videoResolution?: string;
  autoPilot?: boolean;
  storyFormat?: "standalone" | "serial";
  castCharacterIds?: number[];
  collectionId?: number | null;
  document?: CreationDocument;
  /** Set by other ways into creation ("adapt", "auto" or another mode name). */
  creationMode?: string;
  soundMode?: string;
  deepScript?: boolean;
}

const maxCastIds = 4;

function storyFormatOf(request: CreationRequest): string | undefined {
  if (request.storyFormat !== undefined) return request.storyFormat;
  if (request.creationMode == null) return undefined;
  const episodes = request.document?.mapping.length ?? 0;
  return request.format === "Series" || episodes > 1 ? "serial" : "standalone";
}

/** The service's create body for a creation request. */
export function buildCreateProjectBody(
  request: CreationRequest,
  fallbackLanguage: string,
  idempotencyKey: string,
): Fields {
  const inputType = request.inputType ?? (request.creationMode === "adapt" ? "novel" : "idea");
  const mode = inputType === "novel" ? "oneshot" : (request.mode ?? "interactive");
  const workflow = request.workflow ?? (request.creationMode === "auto" ? "auto" : "step");
  const genMedia = workflow === "auto";
  const soundMode = request.soundMode ?? "dubbed";
  const text = request.idea.trim();

  const body: Fields = {
    artStyle: request.artStyle,
    autoPilot: request.autoPilot ?? genMedia,
  };
  const castIds = request.castCharacterIds ?? [];
  if (mode === "interactive" && castIds.length > 0) {
    body.castCharacterIds = castIds.slice(0, maxCastIds);
  }
  if (request.collectionId != null) body.collectionId = request.collectionId;
  body.deepScript = request.deepScript ?? false;
  body.episodeLength = request.episodeLength ?? "short";
  body.genMedia = genMedia;
  body.idempotencyKey = idempotencyKey;
  body.inputType = inputType;
  if (inputType === "novel" && request.document) {
    body.docId = request.document.docId;
    body.episodeLengths = request.document.episodeLengths;
    if (text !== "") body.inputText = text;
    body.mapping = request.document.mapping;
  } else if (inputType === "novel") {
    body.novelText = text;
  } else {
    body.inputText = text;
  }
  body.lang = request.language ?? fallbackLanguage;
  body.mode = mode;
  body.soundMode = soundMode;
  body.videoAudio = soundMode === "engine";
  body.videoRatio = request.aspectRatio;
  body.videoResolution = request.videoResolution ?? "480p";
  body.workflow = workflow;
  const storyFormat = storyFormatOf(request);
  if (storyFormat !== undefined) body.storyFormat = storyFormat;
  return body;
}
