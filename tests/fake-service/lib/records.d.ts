// The fake's records, checked against the page's own types: a field renamed on one side fails
// the type check (`npm run typecheck` at the top). Each stored record is what the page reads,
// plus what ties it to its owner and what the service keeps for its own work.
import type {
  CloudEpisode,
  CloudProject,
  CloudStoryboard,
  OutlineEpisode,
  ProjectCharacter,
  ProjectDetail,
} from "../../../web/src/api/models";
import type {
  CastCharacter,
  ClipTask,
  Collection,
  FeedbackItem,
  FeedbackMessage,
  StoryboardVersion,
  UserProfile,
} from "../../../web/src/api/types";

export type { CloudStoryboard, Collection, ProjectDetail };

/** A cast member as the library lists it, with the photos it was drawn from. */
export type StoredCastMember = CastCharacter & {
  /** The owner; the service's own (system) members have none. */
  userId?: number;
  referenceImageUrls?: string[];
};

export type StoredProject = CloudProject & {
  userId: number;
  inputText: string;
  outline: OutlineEpisode[];
  mode: string;
  episodeLength: string;
  castCharacterIds: number[];
  mapping?: number[][];
};

/** A shot with every image and video it had, the active one last. */
export type StoredBoard = CloudStoryboard & {
  imageVersions: StoryboardVersion[];
  videoVersions: StoryboardVersion[];
};

export type StoredEpisode = CloudEpisode & {
  projectId: number;
  storyboards: CloudStoryboard[];
  /** The shots its length names, when it was made with one. */
  plannedShots?: number;
};

export type StoredCharacter = ProjectCharacter & { projectId: number };

export type StoredClipTask = ClipTask & {
  userId: number;
  progress: number;
  inputUrl: string;
  duration: number;
  ratio: string;
  credits: number;
  errorMessage: string;
  startedAt: number;
  /** a test asked for it to finish: it does at its next read */
  due?: boolean;
  /** What its ledger row says it was for, to name its refund. */
  ledger?: { kind: string; subject?: string; lang?: string };
};

export type StoredTicket = FeedbackItem & {
  userId: number;
  priority: string;
  contact: string;
  deviceInfo: unknown;
};

export type StoredMessage = FeedbackMessage & { feedbackId: number };

/** The profile as the service sends it: the page's fields and the user's id. */
export type PublicUser = UserProfile & { id: number };
