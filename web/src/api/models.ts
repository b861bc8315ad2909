import type { OutlineEpisode } from "./types";

// The project, episode and shot records as the service sends them, and the view models the
// workspace screens read instead.

export type CloudProjectStatus =
  | "draft"
  | "outline_generating"
  | "outline_ready"
  | "script_generating"
  | "script_ready"
  | "images_generating"
  | "images_ready"
  | "videos_generating"
  | "generating"
  | "ongoing"
  | "completed"
  | "failed";

export interface CloudProject {
  id: number;
  title?: string | null;
  synopsis?: string | null;
  inputText?: string | null;
  status: CloudProjectStatus | string;
  storyFormat?: "serial" | "standalone" | string;
  episodeCount?: number | null;
  videoRatio?: string | null;
  artStyle?: string | null;
  updatedAt?: string | null;
  coverUrl?: string | null;
  workflow?: "step" | "auto" | string | null;
  canAddEpisode?: boolean;
  collectionId?: number | null;
  lang?: string | null;
  recommendedTone?: string | null;
  tone?: string | null;
  videoDuration?: number | null;
  videoAudio?: boolean | null;
  videoProvider?: string | null;
  videoResolution?: string | null;
  outline?: OutlineEpisode[] | null;
  errorMessage?: string | null;
}

export type MediaStatus = "none" | "pending" | "done" | "failed" | "failed_credits";

export interface DialogueLine {
  speaker: string;
  text: string;
}

export interface CloudStoryboard {
  id: number;
  episodeId: number;
  boardNo: number;
  scene?: string | null;
  videoDesc?: string | null;
  dialogueLines?: DialogueLine[] | null;
  dialogue?: string | null;
  shotDurationSec?: number | null;
  durationSec?: number | null;
  shotType?: string | null;
  cameraMove?: string | null;
  imageUrl?: string | null;
  imageStatus?: MediaStatus | string | null;
  videoStatus?: MediaStatus | string | null;
  imageProgress?: number | null;
  videoUrl?: string | null;
  videoProgress?: number | null;
  starred?: boolean;
  userUploaded?: boolean;
  segmentGroup?: number | null;
}

export type EpisodeStatus = "generating" | "done" | "failed" | "failed_credits";
export type AssemblyStatus = "pending" | "processing" | "done" | "failed";

export interface CloudEpisode {
  id: number;
  episodeNo: number;
  title?: string | null;
  synopsis?: string | null;
  status: EpisodeStatus | string;
  step?: number | string | null;
  stepState?: string | null;
  stepProgress?: { done: number; total: number } | null;
  assembledDurationSec?: number | null;
  contentDirty?: boolean;
  assembledVideoUrl?: string | null;
  subtitleSrt?: string | null;
  subtitleVtt?: string | null;
  assemblyStatus?: AssemblyStatus | string | null;
  errorMessage?: string | null;
  content?: string | null;
  previousContent?: string | null;
}

export interface ProjectCharacter {
  id: number;
  name: string;
  description?: string;
  gender?: "male" | "female" | "neutral" | string;
  age?: "teen" | "youth" | "adult" | "mid" | "senior" | string;
  voiceId?: string | null;
  imageStatus?: string;
  imageUrl?: string | null;
  source?: string;
  role?: string;
  castCharacterId?: number | null;
}

export interface ProjectDetail {
  project: CloudProject;
  episodes: CloudEpisode[];
  storyboards: CloudStoryboard[];
  characters?: ProjectCharacter[];
  progress?: { percent?: number | null; generating?: boolean } | null;
  scriptPayable?: unknown;
}

export interface EpisodeDetail {
  episode: CloudEpisode;
  storyboards: CloudStoryboard[];
  projectStatus?: string;
}

export interface CloudProjectPage {
  list: CloudProject[];
  pagination: { totalPages: number; limit: number };
}

// View models.

export type EpisodeStepId = "script" | "image" | "video" | "cut";
export type EpisodeStepState = "idle" | "running" | "done" | "needs_user";

export interface EpisodeStep {
  id: EpisodeStepId;
  eyebrow: string;
  // The step id for service projects; local drafts carry their own label.
  label: string;
  state: EpisodeStepState;
  progress?: number;
}

export type ShotStatus = "rendering" | "ready" | "needs_review" | "empty";

export interface WorkspaceShot {
  id: string;
  remoteId?: number;
  boardNo: number;
  title: string;
  scene: string;
  dialogue?: string;
  dialogueLines?: DialogueLine[] | null;
  durationSec: number;
  framing: string;
  movement: string;
  status: ShotStatus;
  visual: string;
  imageUrl?: string | null;
  imageStatus?: string | null;
  videoUrl?: string | null;
  videoStatus?: string | null;
  progress?: number | null;
  starred?: boolean;
  userUploaded?: boolean;
  segmentGroup?: number | null;
}

export interface WorkspaceEpisode {
  id: string;
  remoteId?: number;
  episodeNo: number;
  title: string;
  synopsis: string;
  steps: EpisodeStep[];
  shots: WorkspaceShot[];
  durationSec: number;
  contentDirty?: boolean;
  assembledVideoUrl?: string | null;
  subtitleSrt?: string | null;
  subtitleVtt?: string | null;
  assemblyStatus?: string | null;
  remoteStatus?: string;
  scriptMissing?: true;
}

export type ProjectStatusGroup = "draft" | "working" | "review" | "finished";

export interface WorkspaceProject {
  id: string;
  remoteId?: number;
  origin: "cloud" | "local";
  title: string;
  logline: string;
  status: ProjectStatusGroup;
  format: "Series" | "Short film";
  aspectRatio: "16:9" | "9:16";
  artStyle?: string | null;
  /** When the service last changed it (milliseconds since the epoch); 0 when unknown. */
  updatedAtMs: number;
  progress: number;
  cover: string;
  coverUrl?: string | null;
  episodes: WorkspaceEpisode[];
  remoteStatus?: string;
  workflow?: string;
  canAddEpisode?: boolean;
  collectionId?: number | null;
  language?: string | null;
  recommendedTone?: string | null;
  tone?: string | null;
  videoDuration?: number | null;
  videoAudio?: boolean | null;
  videoProvider?: string | null;
  videoResolution?: string | null;
  outline?: OutlineEpisode[] | null;
  remoteErrorMessage?: string | null;
  characters?: ProjectCharacter[];
  scriptPayable?: unknown;
}
