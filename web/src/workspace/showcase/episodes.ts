import type { TemplateFeedItem } from "../../api/types";

export interface PlayableEpisode {
  episodeNo: number;
  title?: string;
  uri: string;
}

function trimmed(value: unknown): string {
  return typeof value === "string" ? value.trim() : "";
}

/**
 * The episodes of a drama that play one after another: from episode 1 up to the first missing
 * number (later ones would skip part of the story). Without an episode 1 only the lowest one is
 * offered, as a single video.
 */
export function playableEpisodes(item: TemplateFeedItem): PlayableEpisode[] {
  const byNumber = new Map<number, PlayableEpisode>();
  for (const episode of Array.isArray(item.episodes) ? item.episodes : []) {
    const episodeNo = episode?.episodeNo;
    const uri = trimmed(episode?.videoUrl);
    if (!Number.isInteger(episodeNo) || episodeNo < 1 || uri === "" || byNumber.has(episodeNo)) {
      continue;
    }
    byNumber.set(episodeNo, { episodeNo, title: episode.title, uri });
  }
  const own = trimmed(item.videoUrl);
  if (!byNumber.has(1) && own !== "") byNumber.set(1, { episodeNo: 1, uri: own });
  if (!byNumber.has(1)) {
    const lowest = [...byNumber.keys()].sort((a, b) => a - b)[0];
    return lowest === undefined ? [] : [byNumber.get(lowest) as PlayableEpisode];
  }
  const run: PlayableEpisode[] = [];
  for (let n = 1; byNumber.has(n); n++) run.push(byNumber.get(n) as PlayableEpisode);
  return run;
}

/** What the stage plays for an item: a drama's episodes, or a clip's one video. */
export function playableOf(item: TemplateFeedItem): PlayableEpisode[] {
  if (item.kind === "drama") return playableEpisodes(item);
  const uri = trimmed(item.videoUrl);
  return uri === "" ? [] : [{ episodeNo: 1, uri }];
}

/** The feed key of an item: its kind, a hyphen and its id. */
export function itemKey(item: TemplateFeedItem): string {
  return `${item.kind}-${item.id}`;
}
