import {
  shotVideoName,
  type CloudStoryboard,
  type WorkspaceEpisode,
  type WorkspaceProject,
} from "../../../api";
import type { ProductionSync } from "../productionSync";
import type { MediaState } from "./mediaState";

/** Saves the assembled episode through the save dialog; a cancelled dialog changes nothing. */
export async function saveEpisodeVideo(
  sync: ProductionSync,
  project: WorkspaceProject,
  episode: WorkspaceEpisode,
  assembledVideoUrl: string,
  media: MediaState,
  onMedia: (media: MediaState) => void,
) {
  onMedia({ ...media, saveResult: null });
  const result = await sync.exportTarget({
    id: `video-${episode.id}`,
    kind: "video",
    project,
    episode: { ...episode, assembledVideoUrl },
  });
  if (result) onMedia({ ...media, saveResult: result });
}

export async function saveScriptPdf(
  sync: ProductionSync,
  project: WorkspaceProject,
  media: MediaState,
  onMedia: (media: MediaState) => void,
) {
  onMedia({ ...media, saveResult: null });
  const result = await sync.exportTarget({ id: `pdf-${project.id}`, kind: "pdf", project });
  if (result) onMedia({ ...media, saveResult: result });
}

export async function saveShotVideo(
  sync: ProductionSync,
  project: WorkspaceProject,
  episode: WorkspaceEpisode,
  board: CloudStoryboard,
  media: MediaState,
  onMedia: (media: MediaState) => void,
) {
  const url = (board.videoUrl ?? "").trim();
  if (!url) return;
  const name = shotVideoName(project.title, episode.episodeNo, board.boardNo);
  const result = await sync.saveShotVideo(board.id, url, name);
  if (result) onMedia({ ...media, saveResult: result });
}
