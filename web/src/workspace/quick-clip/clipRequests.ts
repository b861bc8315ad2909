import { SorvantaApiError } from "../../api";
import { clipPromptFields } from "../../api/shared";
import type { CastCharacter, QualityTier } from "../../api/types";
import {
  subjectKindOf,
  type AssistMode,
  type PickedTemplate,
  type ReferenceAsset,
} from "./clipRules";

type Fields = Record<string, unknown>;

export interface ClipSettings {
  artStyle: string;
  character: CastCharacter | null;
  duration: number;
  lang: string;
  ratio: string;
  tier: string;
}

/** The fields of an enhance or organize request (the wrapper adds the surface). */
export function assistFields(settings: ClipSettings, mode: AssistMode, prompt: string): Fields {
  const { character } = settings;
  const fields: Fields = {};
  if (settings.artStyle) fields.artStyle = settings.artStyle;
  if (character) fields.castCharacterId = character.id;
  fields.duration = settings.duration;
  fields.lang = settings.lang;
  fields.ratio = settings.ratio;
  if (character) {
    fields.subjectKind = subjectKindOf(character);
    fields.subjects = [character.name];
  }
  if (mode === "organize") fields.mode = "organize";
  fields.text = prompt.trim();
  fields.tier = settings.tier;
  return fields;
}

/** The prompt the service polished for exactly this context and text, if any. */
export interface EnginePrompt {
  body: string;
  contextKey: string;
  sourceText: string;
}

export function engineText(engine: EnginePrompt | null, contextKey: string, prompt: string) {
  return engine && engine.contextKey === contextKey && engine.sourceText === prompt
    ? engine.body
    : prompt.trim();
}

export interface GenerationInput {
  settings: ClipSettings & { character: CastCharacter };
  tier: QualityTier;
  template: PickedTemplate | null;
  prompt: string;
  engine: string;
  reference: ReferenceAsset | null;
}

/** The body of an image-to-video request starring the selected cast character. */
export function generationBody(input: GenerationInput): Fields {
  const { settings, tier, template, reference } = input;
  const { character } = settings;
  const body: Fields = {};
  if (settings.artStyle) body.artStyle = settings.artStyle;
  body.duration = settings.duration;
  body.generateAudio = true;
  body.model = tier.provider;
  body.ratio = settings.ratio;
  body.resolution = tier.businessResolution || tier.resolution;
  Object.assign(body, clipPromptFields(template, input.prompt, input.engine));
  if (reference)
    body.assets = [{ kind: reference.kind, label: reference.fileName, url: reference.url }];
  body.castCharacterId = character.id;
  body.clipMode = "subject";
  body.imageUrl = character.imageUrl;
  body.referenceName = character.name;
  body.subjectIsHuman = subjectKindOf(character) !== "pet";
  body.subjectReference = true;
  return body;
}

/**
 * What a refused generation shows: the question to shorten the prompt or lengthen the clip (at
 * the duration the service asks for, else the one chosen), or an error line by its key (null:
 * the failure's own words).
 */
export type GenerationRefusal =
  { kind: "overload"; duration: number } | { kind: "error"; key: string | null };

export function generationRefusal(failure: unknown, duration: number): GenerationRefusal {
  const reason = failure instanceof SorvantaApiError ? failure.errorReason : undefined;
  if (failure instanceof SorvantaApiError && reason === "prompt_too_complex_for_duration") {
    const asked = Number((failure.data as { durationSec?: unknown } | undefined)?.durationSec);
    return { kind: "overload", duration: Number.isFinite(asked) && asked > 0 ? asked : duration };
  }
  if (reason === "cast_pending") return { kind: "error", key: "drama:errors.castPending" };
  if (reason === "realface_engine") return { kind: "error", key: "drama:clip.realfaceBlockedBody" };
  return { kind: "error", key: null };
}
