import type { CastCharacter, OutlineEpisode } from "../../api/types";
import type { ProjectCharacter, WorkspaceProject } from "../../api/models";

/** What goes to the service: numbered from 1 in list order, texts trimmed. */
export function renumbered(episodes: readonly OutlineEpisode[]): OutlineEpisode[] {
  return episodes.map((episode, index) => ({
    episodeNo: index + 1,
    title: episode.title.trim(),
    synopsis: episode.synopsis.trim(),
  }));
}

export function withEdit(
  episodes: readonly OutlineEpisode[],
  index: number,
  title: string,
  synopsis: string,
): OutlineEpisode[] {
  return episodes.map((episode, at) => (at === index ? { ...episode, title, synopsis } : episode));
}

/** The episode folds into the one before it, which keeps its title and gains the synopsis. */
export function mergedUp(episodes: readonly OutlineEpisode[], index: number): OutlineEpisode[] {
  if (index < 1 || index >= episodes.length) return [...episodes];
  const previous = episodes[index - 1];
  const synopsis = [previous.synopsis, episodes[index].synopsis]
    .filter((text) => text.trim() !== "")
    .join("\n");
  return episodes.flatMap((episode, at) =>
    at === index ? [] : at === index - 1 ? [{ ...previous, synopsis }] : [episode],
  );
}

/** Without the episode; null when it is the only one left. */
export function skipped(
  episodes: readonly OutlineEpisode[],
  index: number,
): OutlineEpisode[] | null {
  if (episodes.length <= 1) return null;
  return episodes.filter((_, at) => at !== index);
}

export function outlineOf(project: Pick<WorkspaceProject, "outline">): OutlineEpisode[] {
  const outline = project.outline as unknown;
  if (Array.isArray(outline)) return outline as OutlineEpisode[];
  const episodes = (outline as { episodes?: unknown } | null | undefined)?.episodes;
  return Array.isArray(episodes) ? (episodes as OutlineEpisode[]) : [];
}

/** Cast characters that can play a part: the user's own, kept, with a finished portrait. */
export function castableRoster(characters: readonly CastCharacter[]): CastCharacter[] {
  return characters.filter(
    (character) =>
      character.source !== "system" &&
      !character.archived &&
      character.imageStatus === "done" &&
      typeof character.imageUrl === "string" &&
      character.imageUrl.trim() !== "",
  );
}

/** Cast characters already playing another story character. */
export function takenElsewhere(
  characters: readonly ProjectCharacter[],
  forCharacterId: number,
): Set<number> {
  const taken = new Set<number>();
  for (const character of characters) {
    if (character.id !== forCharacterId && character.castCharacterId != null) {
      taken.add(character.castCharacterId);
    }
  }
  return taken;
}

export const ENDING_LIMIT = 200;

export interface ConfirmSettings {
  endingChoice: "ai" | "mine";
  endingText: string;
}

/** The user's ending, only when they chose to write one and did. */
export function userEndingOf({ endingChoice, endingText }: ConfirmSettings): string | undefined {
  if (endingChoice !== "mine") return undefined;
  const text = endingText.trim();
  return text === "" ? undefined : text.slice(0, ENDING_LIMIT);
}

/** The outline's script price; null when the service did not name one. */
export function scriptPriceOf(project: Pick<WorkspaceProject, "scriptPayable">): number | null {
  const price = project.scriptPayable;
  return typeof price === "number" && Number.isFinite(price) && price >= 0 ? price : null;
}

/** White-space runs collapsed, cut to 160 characters. */
export function waitingLogline(text: string): string {
  const flat = text.replace(/\s+/g, " ").trim();
  return flat.length > 160 ? `${flat.slice(0, 160)}…` : flat;
}
