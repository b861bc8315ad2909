import type { CreationRequest } from "../../api/createProject";
import { isUserCast } from "../../api/errorMessage";
import type { CastCharacter, DocumentImport } from "../../api/types";
import type { Structure, Workflow } from "./budget";
import { emptyMapping, type ChapterMapping } from "./chapterMapping";
import type { AspectRatio, Source, StoryFormat, TierId, TierOption } from "./options";

// The creation form's input and the request it makes.

export const ideaLimit = 2_000;

export interface ImportedDocument extends DocumentImport {
  /** Milliseconds since 1970 after which the service no longer knows the document. */
  expiresAt: number;
}

export interface CreationFormState {
  idea: string;
  source: Source;
  structure: Structure;
  selectedFormat: StoryFormat;
  aspectRatio: AspectRatio;
  artStyle: string;
  workflow: Workflow;
  episodeLength: string;
  qualityTier: TierId;
  storyLanguage: string;
  collectionId: number | null;
  useCast: boolean;
  castCharacter: CastCharacter | null;
  genre: string | null;
  document: ImportedDocument | null;
  mapping: ChapterMapping;
}

export interface FormOpening {
  guided: boolean;
  initialText?: string;
  initialMode?: Structure;
  initialCastCharacterId?: number;
  initialCollectionId?: number;
  storyLanguage: string;
}

export function initialFormState(opening: FormOpening): CreationFormState {
  const { guided } = opening;
  const withCast = opening.initialCastCharacterId != null;
  return {
    idea: opening.initialText ?? "",
    source: "idea",
    structure: guided || withCast ? "interactive" : (opening.initialMode ?? "interactive"),
    selectedFormat: guided ? "serial" : "standalone",
    aspectRatio: "9:16",
    artStyle: guided ? "photoreal" : "anime",
    workflow: "step",
    episodeLength: guided ? "flash" : "short",
    qualityTier: "standard",
    storyLanguage: opening.storyLanguage,
    collectionId: opening.initialCollectionId ?? null,
    useCast: withCast,
    castCharacter: null,
    genre: null,
    document: null,
    mapping: emptyMapping,
  };
}

/** Length in characters, not in UTF-16 units. */
export const charCount = (text: string) => Array.from(text).length;

/** Cuts an idea to the field's limit without splitting a character. */
export const clampIdea = (text: string) =>
  charCount(text) > ideaLimit ? Array.from(text).slice(0, ideaLimit).join("") : text;

export const effectiveStructure = (state: CreationFormState): Structure =>
  state.source === "novel" ? "oneshot" : state.structure;

export function offersFormatChoice(state: CreationFormState): boolean {
  const length = charCount(state.idea.trim());
  return state.source === "idea" && length >= 100 && length <= 500;
}

export function creationFormatOf(state: CreationFormState): CreationRequest["format"] {
  const episodes = state.mapping.episodes.length;
  if (state.source === "novel" && episodes > 0) return episodes > 1 ? "Series" : "Short film";
  if (state.source === "idea" && offersFormatChoice(state)) {
    return state.selectedFormat === "serial" ? "Series" : "Short film";
  }
  return charCount(state.idea.trim()) > 500 ? "Series" : "Short film";
}

/** The guided face's idea: the genre's seed, then the scene line wrapped by `join`. */
export function guidedIdeaText(
  seed: string | null,
  line: string,
  join: (line: string) => string,
): string {
  const seedText = seed?.trim() ?? "";
  const lineText = line.trim();
  if (seedText && lineText) return `${seedText}\n${join(lineText)}`;
  return seedText || lineText;
}

/** The character to star: the chosen one, else the one the form was opened with. */
export function castIdOf(state: CreationFormState, initialCastCharacterId?: number) {
  return state.castCharacter?.id ?? initialCastCharacterId;
}

export interface RequestContext {
  guided: boolean;
  connected: boolean;
  initialCastCharacterId?: number;
  tiers: readonly TierOption[];
  /** The chosen genre's seed text, none for freeform. */
  genreSeed: string | null;
  joinSceneLine: (line: string) => string;
}

export function requestOf(state: CreationFormState, context: RequestContext): CreationRequest {
  const mode = effectiveStructure(state);
  const tier = context.tiers.find((option) => option.tier === state.qualityTier);
  const request: CreationRequest = {
    idea: context.guided
      ? guidedIdeaText(context.genreSeed, state.idea, context.joinSceneLine)
      : state.idea,
    format: context.guided ? "Series" : creationFormatOf(state),
    aspectRatio: state.aspectRatio,
    artStyle: state.artStyle,
    inputType: state.source,
    language: state.storyLanguage,
    mode,
    episodeLength: state.episodeLength,
    workflow: state.workflow,
    videoResolution: tier?.resolution ?? "480p",
  };
  if (context.guided) {
    request.autoPilot = true;
    request.storyFormat = "serial";
  } else if (offersFormatChoice(state)) {
    request.storyFormat = state.selectedFormat;
  }
  const castId = castIdOf(state, context.initialCastCharacterId);
  if (mode === "interactive" && state.useCast && castId != null) {
    request.castCharacterIds = [castId];
  }
  if (context.connected && state.collectionId != null) request.collectionId = state.collectionId;
  if (state.source === "novel" && state.document) {
    request.document = {
      docId: state.document.docId,
      episodeLengths: state.mapping.episodes.map(
        (_, index) => state.mapping.lengths[index] ?? state.episodeLength,
      ),
      fileName: state.document.fileName,
      mapping: state.mapping.episodes,
    };
  }
  return request;
}

/** Whether the input is enough to create from (the button's other rules aside). */
export function isReady(
  state: CreationFormState,
  context: Pick<RequestContext, "guided" | "connected" | "initialCastCharacterId">,
): boolean {
  if (state.source === "novel") {
    return context.connected
      ? state.document !== null && state.mapping.episodes.length > 0
      : state.idea.trim() !== "";
  }
  if (state.idea.trim() !== "") return true;
  if (!context.guided) return false;
  return (
    state.genre !== null ||
    (state.useCast && castIdOf(state, context.initialCastCharacterId) != null)
  );
}

/** Adaptation notes are kept whole but may not be sent beyond the limit. */
export const notesTooLong = (state: CreationFormState) =>
  state.source === "novel" && charCount(state.idea) > ideaLimit;

const usableCast = (character: CastCharacter) =>
  !character.archived && character.imageStatus === "done" && !!character.imageUrl;

/** The cast characters a form can star: drawn, with a portrait, not archived. */
export const usableCastOf = (list: readonly CastCharacter[]) => list.filter(usableCast);

/** All of the user's own characters first, then built-in ones up to three in all. */
export function guidedCastChoices(list: readonly CastCharacter[]): CastCharacter[] {
  const usable = usableCastOf(list);
  const own = usable.filter(isUserCast);
  const system = usable.filter((character) => !isUserCast(character));
  return [...own, ...system.slice(0, Math.max(0, 3 - own.length))];
}

/** The user's own, not archived character of the id the form was opened with. */
export function initialCastOf(list: readonly CastCharacter[], id: number | undefined) {
  if (id == null) return null;
  return (
    list.find((character) => character.id === id && isUserCast(character) && !character.archived) ??
    null
  );
}

const isRealPerson = (character: CastCharacter) =>
  character.kind !== "pet" && (character.source === "persona" || character.source === "upload");

/**
 * Why the "standard" tier is closed: its renders may not show real people and the story stars
 * one ("cast") or is drawn photographically ("style"); null when it is open.
 */
export function standardTierClamp(
  state: CreationFormState,
  tiers: readonly TierOption[],
): "cast" | "style" | null {
  const standard = tiers.find((option) => option.tier === "standard");
  if (standard?.allowsRealPerson !== false) return null;
  if (state.useCast && state.castCharacter && isRealPerson(state.castCharacter)) return "cast";
  if (state.artStyle === "realistic" || state.artStyle === "photoreal") return "style";
  return null;
}
