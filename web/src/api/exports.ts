import { saveRemoteFile } from "./commands";
import { postProjectExportPdf } from "./endpoints/projects";
import type { WorkspaceEpisode, WorkspaceProject } from "./models";
import type { SavedRemoteFile } from "./types";

/** A finished result that can be saved: the drama's script PDF or one assembled episode. */
export type ExportTarget =
  | { id: string; kind: "pdf"; project: WorkspaceProject }
  | { id: string; kind: "video"; project: WorkspaceProject; episode: WorkspaceEpisode };

const isBlank = (value: string | null | undefined) => !value || value.trim() === "";

/** The script PDF once any episode is written, then every assembled episode in order. */
export function exportTargetsOf(project: WorkspaceProject): ExportTarget[] {
  const targets: ExportTarget[] = [];
  const written =
    project.status === "finished" ||
    project.episodes.some((episode) => episode.remoteStatus === "done");
  if (written) targets.push({ id: `pdf-${project.id}`, kind: "pdf", project });
  for (const episode of project.episodes) {
    if (!isBlank(episode.assembledVideoUrl)) {
      targets.push({ id: `video-${episode.id}`, kind: "video", project, episode });
    }
  }
  return targets;
}

const twoDigits = (n: number) => String(n).padStart(2, "0");

/** The name the save dialog proposes for an episode's video of a project. */
export function episodeVideoName(projectTitle: string, episodeNo: number): string {
  return `${projectTitle}-EP${twoDigits(episodeNo)}`;
}

/** The name proposed for one shot's video. */
export function shotVideoName(projectTitle: string, episodeNo: number, boardNo: number): string {
  return `${episodeVideoName(projectTitle, episodeNo)}-S${twoDigits(boardNo)}`;
}

/**
 * Saves a target through the save dialog: null only when the user cancelled it. A project that
 * was never sent to the service or an episode without a video address cannot be saved, and that
 * is a failure the caller shows, not a cancelled dialog.
 */
export async function exportArtifact(target: ExportTarget): Promise<SavedRemoteFile | null> {
  const remoteId = target.project.remoteId;
  if (remoteId === undefined) throw new Error("SORVANTA_EXPORT_NOT_READY");
  if (target.kind === "pdf") {
    const { url } = await postProjectExportPdf(remoteId);
    if (typeof url !== "string" || isBlank(url)) throw new Error("SORVANTA_EXPORT_NOT_READY");
    return saveRemoteFile(url, `${target.project.title}-script`, "pdf");
  }
  const url = target.episode.assembledVideoUrl?.trim();
  if (!url) throw new Error("SORVANTA_EXPORT_NOT_READY");
  return saveRemoteFile(
    url,
    episodeVideoName(target.project.title, target.episode.episodeNo),
    "video",
  );
}
