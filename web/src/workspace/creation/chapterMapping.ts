// How an imported document's chapters are grouped into episodes, each with its own length.

export interface ChapterMapping {
  episodes: number[][];
  lengths: string[];
}

export const emptyMapping: ChapterMapping = { episodes: [], lengths: [] };

/** The service's suggestion without empty episodes, every episode at the form's length. */
export function mappingFromSuggestion(suggested: unknown, length: string): ChapterMapping {
  const episodes = (Array.isArray(suggested) ? suggested : [])
    .filter((episode): episode is number[] => Array.isArray(episode) && episode.length > 0)
    .map((episode) => [...episode]);
  return { episodes, lengths: episodes.map(() => length) };
}

/** Appends an episode's chapters to the one above; the upper episode keeps its length. */
export function mergeUp(mapping: ChapterMapping, index: number): ChapterMapping {
  if (index < 1 || index >= mapping.episodes.length) return mapping;
  const episodes = mapping.episodes.map((episode, at) =>
    at === index - 1 ? [...episode, ...mapping.episodes[index]] : episode,
  );
  return {
    episodes: episodes.filter((_, at) => at !== index),
    lengths: mapping.lengths.filter((_, at) => at !== index),
  };
}

/** Splits an episode in two: the first half (rounded up) stays, the rest follows it. */
export function split(mapping: ChapterMapping, index: number): ChapterMapping {
  const episode = mapping.episodes[index];
  if (!episode || episode.length < 2) return mapping;
  const keep = Math.ceil(episode.length / 2);
  const length = mapping.lengths[index];
  return {
    episodes: [
      ...mapping.episodes.slice(0, index),
      episode.slice(0, keep),
      episode.slice(keep),
      ...mapping.episodes.slice(index + 1),
    ],
    lengths: [
      ...mapping.lengths.slice(0, index),
      length,
      length,
      ...mapping.lengths.slice(index + 1),
    ],
  };
}

export function skip(mapping: ChapterMapping, index: number): ChapterMapping {
  return {
    episodes: mapping.episodes.filter((_, at) => at !== index),
    lengths: mapping.lengths.filter((_, at) => at !== index),
  };
}

/** Puts an unused chapter back as a new last episode. */
export function restore(mapping: ChapterMapping, chapter: number, length: string): ChapterMapping {
  return { episodes: [...mapping.episodes, [chapter]], lengths: [...mapping.lengths, length] };
}

export function setLength(mapping: ChapterMapping, index: number, length: string): ChapterMapping {
  return { ...mapping, lengths: mapping.lengths.map((old, at) => (at === index ? length : old)) };
}

/** The chapters, in document order, that no episode uses. */
export function unusedChapters<T extends { idx: number }>(
  chapters: readonly T[],
  mapping: ChapterMapping,
): T[] {
  const used = new Set(mapping.episodes.flat());
  return chapters.filter((chapter) => !used.has(chapter.idx));
}
