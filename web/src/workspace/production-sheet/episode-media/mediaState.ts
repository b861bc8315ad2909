import type { EpisodeDetail, WorkspaceEpisode, WorkspaceProject } from "../../../api";
import type { ProductionSync } from "../productionSync";
import type { SheetState } from "../sheetState";

export interface AssemblyOptions {
  bgm: boolean;
  narrationCards: boolean;
  subtitles: boolean;
  transition: "cut" | "fade" | "dissolve";
}

/** The production and final cut tabs' own choices, kept for one opening of one episode. */
export interface MediaState {
  mixByStar: boolean;
  /** The group whose reshoot the service refused for a real face. */
  realFaceGroup: number | null;
  saveResult: "saved" | "failed" | null;
  assembly: AssemblyOptions;
}

export const emptyMediaState: MediaState = {
  mixByStar: false,
  realFaceGroup: null,
  saveResult: null,
  assembly: { bgm: false, narrationCards: true, subtitles: true, transition: "cut" },
};

/** What the sheet hands each of its media parts. */
export interface EpisodeMediaProps {
  sync: ProductionSync;
  state: SheetState;
  detail: EpisodeDetail;
  project: WorkspaceProject;
  episode: WorkspaceEpisode;
  media: MediaState;
  /** Changes the media choices from their newest value, also when an answer lands late. */
  onMedia: (change: (media: MediaState) => MediaState) => void;
}
