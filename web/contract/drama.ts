import { buildCreateProjectBody } from "../src/api/createProject";
import { getProject, postProject, postProjectConfirm } from "../src/api/endpoints/projects";
import type { ProjectDetail } from "../src/api/models";
import { readUntil } from "./service";

// Dramas made through the page's own wrappers, as far as a contract test needs them.

let serial = 0;

/**
 * A new drama of the given language and mode, read until its outline is written: a one-path
 * story's for review, a branching story's first episode with its script.
 */
export async function outlinedDrama(
  language: string,
  mode: "interactive" | "oneshot" = "oneshot",
  castCharacterIds: number[] = [],
): Promise<ProjectDetail> {
  const body = buildCreateProjectBody(
    {
      idea: "A night-shift baker finds that her bread makes strangers tell the truth.",
      format: mode === "interactive" ? "Series" : "Short film",
      aspectRatio: "9:16",
      artStyle: "anime",
      language,
      mode,
      castCharacterIds,
    },
    "en",
    `contract-${language}-${mode}-${Date.now()}-${++serial}`,
  );
  const { projectId } = await postProject(body);
  return readUntil(
    () => getProject(projectId),
    (detail) => detail.project.status === (mode === "oneshot" ? "outline_ready" : "script_ready"),
  );
}

/** A new one-episode drama whose outline is confirmed, read until its script is written. */
export async function writtenDrama(language = "en"): Promise<ProjectDetail> {
  const outlined = await outlinedDrama(language);
  const id = outlined.project.id;
  await postProjectConfirm(id, {
    videoAudio: false,
    videoDuration: 5,
    videoProvider: String(outlined.project.videoProvider),
    videoResolution: String(outlined.project.videoResolution),
  });
  return readUntil(
    () => getProject(id),
    (detail) => detail.project.status === "script_ready",
  );
}
