import type { CharacterChanges } from "../../api";
import type { ProjectCharacter } from "../../api/models";

export const genders = ["neutral", "female", "male"] as const;
export const ages = ["teen", "youth", "adult", "mid", "senior"] as const;
export const voiceStyles = [
  "deep_magnetic",
  "bright_clear",
  "husky",
  "gentle_soft",
  "lazy_calm",
  "cold_distant",
  "sweet_playful",
  "powerful",
] as const;

export const NAME_LIMIT = 64;
export const DESCRIPTION_LIMIT = 600;
export const NOTES_LIMIT = 600;
export const PORTRAIT_POLL_MS = 4_000;

export interface CharacterForm {
  name: string;
  description: string;
  gender: string;
  age: string;
  /** The select's value: empty for Auto, else "style:" and the voice style. */
  voice: string;
}

export function characterStatusLabel(character: ProjectCharacter): string {
  if (character.imageStatus === "pending") return "drama:characters.generating";
  if (character.imageStatus === "failed" || character.imageStatus === "failed_credits") {
    return "drama:characters.failed";
  }
  if (character.source === "upload") return "drama:characters.uploadSource";
  if (character.role === "protagonist") return "drama:characters.protagonist";
  return "drama:characters.supporting";
}

export function formOf(character: ProjectCharacter): CharacterForm {
  const voice = character.voiceId ? `style:${character.voiceId.replace(/^style:/, "")}` : "";
  return {
    name: character.name ?? "",
    description: character.description ?? "",
    gender: character.gender || "neutral",
    age: character.age ?? "",
    voice,
  };
}

export function changesOf(form: CharacterForm): CharacterChanges {
  return {
    age: form.age || null,
    description: form.description.trim(),
    gender: form.gender,
    name: form.name.trim(),
    voiceId: form.voice ? form.voice.slice("style:".length) : null,
  };
}

/** The key of the first problem that keeps the form from being saved. */
export function formProblem(form: CharacterForm): string | null {
  if (form.name.trim() === "") return "drama:cast.create.needName";
  if (form.description.trim() === "") return "drama:cast.create.needDesc";
  return null;
}

export function isPortraitPending(character: ProjectCharacter | undefined): boolean {
  return character?.imageStatus === "pending";
}

export function anyPortraitPending(characters: readonly ProjectCharacter[] | undefined): boolean {
  return (characters ?? []).some(isPortraitPending);
}
