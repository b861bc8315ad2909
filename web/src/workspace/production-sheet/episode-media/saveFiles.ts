import {
  shotVideoName,
  type CloudStoryboard,
  type WorkspaceEpisode,
  type WorkspaceProject,
} from "../../../api";
import type { ProductionSync } from "../productionSync";
import type { EpisodeMediaProps, MediaState } from "./mediaState";

const savedAs =
  (saveResult: MediaState["saveResult"]) =>
  (media: MediaState): MediaState => ({ ...media, saveResult });

/** Saves the assembled episode through the save dialog; a cancelled dialog changes nothing. */
export async function saveEpisodeVideo(
  sync: ProductionSync,
  project: WorkspaceProject,
  episode: WorkspaceEpisode,
  assembledVideoUrl: string,
  onMedia: EpisodeMediaProps["onMedia"],
) {
  onMedia(savedAs(null));
  const result = await sync.exportTarget({
    id: `video-${episode.id}`,
    kind: "video",
    project,
    episode: { ...episode, assembledVideoUrl },
  });
  if (result) onMedia(savedAs(result));
}

export async function saveScriptPdf(
  sync: ProductionSync,
  project: WorkspaceProject,
  onMedia: EpisodeMediaProps["onMedia"],
) {
  onMedia(savedAs(null));
  const result = await sync.exportTarget({ id: `pdf-${project.id}`, kind: "pdf", project });
  if (result) onMedia(savedAs(result));
}

export async function saveShotVideo(
  sync: ProductionSync,
  project: WorkspaceProject,
  episode: WorkspaceEpisode,
  board: CloudStoryboard,
  onMedia: EpisodeMediaProps["onMedia"],
) {
  const url = (board.videoUrl ?? "").trim();
  if (!url) return;
  const name = shotVideoName(project.title, episode.episodeNo, board.boardNo);
  const result = await sync.saveShotVideo(board.id, url, name);
  if (result) onMedia(savedAs(result));
}
