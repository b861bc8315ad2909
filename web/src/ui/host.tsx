import {
  createContext,
  useContext,
  type ComponentType,
  type Dispatch,
  type ReactNode,
  type SetStateAction,
} from "react";
import type { WorkspaceEpisode, WorkspaceProject } from "../api/models";
import type { CreationRequest } from "../api/createProject";
import type { AppInfo, ClipTask, Collection, PricesAndStyles } from "../api/types";
import type { DialogId, OpenDialog } from "./dialogs";
import type { WorkspaceView } from "./views";

export type { WorkspaceView } from "./views";
export type WorksTypeFilter = "all" | "drama" | "clip" | "collections";

/** A video that the one preview dialog plays. */
export interface Preview {
  url: string;
  title: string;
  subtitleVtt?: string | null;
}

/** The project list's read: not begun (signed out), running, read, or failed. */
export type CloudSyncStatus = "idle" | "loading" | "ready" | "error";

/** How a verification code reaches the user. */
export type CodeMethod = "email" | "phone";

/** The root's sign-in handlers; each fails with an error whose message the sheet shows. */
export interface SignInHandlers {
  onSendCode: (method: CodeMethod, target: string) => Promise<void>;
  onConnect: (method: CodeMethod, target: string, code: string) => Promise<void>;
  onAppleConnect: () => Promise<void>;
  onDisconnect: () => Promise<void>;
  onDeleteAccount: () => Promise<void>;
}

/** The view, the selected production, episode and shot, and the actions that move them. */
export interface WorkspaceSelection {
  view: WorkspaceView;
  worksFilter: WorksTypeFilter;
  projects: readonly WorkspaceProject[];
  project: WorkspaceProject | null;
  episode: WorkspaceEpisode | null;
  shotId: string | null;
  inspectorOpen: boolean;
  /** The detail read of the selected project: loading, read, failed, or not begun. */
  detail: "loading" | "ready" | "error" | null;
  selectProject: (projectId: string) => void;
  selectEpisode: (episodeId: string) => void;
  selectShot: (shotId: string | null) => void;
  toggleInspector: () => void;
}

/** The works view's collections tab. */
export interface CollectionLibraryProps {
  /** The caller's list; without one the library reads and keeps its own. */
  collections?: Collection[];
  collectionsLoading?: boolean;
  /** The caller's setter of its list; without one the library changes its own. */
  onCollectionsChange?: Dispatch<SetStateAction<Collection[]>>;
  connected: boolean;
  /** Reads the cloud projects again. */
  onCloudChanged: () => Promise<void>;
  onConnect: () => void;
  onError: (error: unknown) => void;
  /** Opens the creation form filing the new project in this collection. */
  onNewProject: (collectionId: number) => void;
  onSelectProject: (projectId: string) => void;
}

/** The root's openers: each does what the row of what it opens says. Never changes. */
export interface ShellOpeners {
  /** Opens a registry dialog by its row id, handing it `args`. */
  openDialog: OpenDialog;
  closeDialog: (id: DialogId) => void;
  selectView: (view: WorkspaceView, filter?: WorksTypeFilter) => void;
  /** Shows the works view's clips following this task. */
  openQuickClipHistory: (task: ClipTask) => void;
  /** Screens never import each other: the works view draws its collections tab from here. */
  collectionLibrary: ComponentType<CollectionLibraryProps>;
}

/** The sign-in and everything bound to it; changes only with a sign-in change or a list read. */
export interface ShellSession {
  connected: boolean;
  /** Rises with every sign-in change; part of every service read's key. */
  sessionGeneration: number;
  /** A sign-in or sign-out is under way: project actions wait for it. */
  sessionChanging: boolean;
  /** The project list's read, for the empty studio home. */
  cloudStatus: CloudSyncStatus;
  appInfo: AppInfo;
  /** Hand every failure of a service request here, without waiting: a 401 signs out. */
  onError: (error: unknown) => void;
  onRequireAIConsent: () => Promise<boolean>;
  /** The AI-consent dialog's answer to everyone waiting in `onRequireAIConsent`. */
  answerAiConsent: (agreed: boolean) => void;
  /**
   * Creates a project (signed out: a local draft) under the idempotency key; false when nothing
   * was done. `isStillCurrent` holds while the form that asked still waits for the answer.
   */
  submitCreation: (
    request: CreationRequest,
    idempotencyKey: string,
    isStillCurrent: () => boolean,
  ) => Promise<boolean>;
  /** Re-reads one cloud project (its remote id) and polls it for a while. */
  refreshProject: (remoteId: number) => Promise<void>;
  /** Reads the selected project's detail again, unless a read of it is already running. */
  refreshDetail: () => void;
  syncCloudProjects: (options?: { announce?: boolean }) => Promise<void>;
  /** Signs out at once (account pages on a 401). */
  signOut: () => void;
  signIn: SignInHandlers;
  /** The updater's settings block, shown in the account sheet. */
  updateSettings: ReactNode;
  showStatus: (text: string) => void;
}

/** The shared sound switch of every video. */
export interface ShellMedia {
  muted: boolean;
  onMutedChange: (muted: boolean) => void;
}

/** The clip task that the works library shows and follows. */
export interface ShellFollowedClip {
  quickClipHistoryTask: ClipTask | null;
  /** A newer state of the followed clip task; a finished task never goes back to running. */
  onQuickClipUpdated: (task: ClipTask) => void;
  /** A clip was deleted: the followed task is forgotten when it is this one. */
  onQuickClipRemoved: (id: number) => void;
}

/**
 * Everything the root hands screens and dialogs, in parts by what changes together: a screen
 * reads only the parts it uses (`useShellSession`, `useShellSelection`, `useShellOpeners`,
 * `useShellMedia`, `useShellPrices`, `useShellFollowedClip`), so a change to one part (the sound,
 * the prices, a poll's answer) draws again only the screens that read it. Views get nothing else;
 * dialogs get `open`, `onClose` and their opening arguments besides.
 */
export interface ShellParts {
  session: ShellSession;
  selection: WorkspaceSelection;
  openers: ShellOpeners;
  media: ShellMedia;
  prices: PricesAndStyles | null;
  followedClip: ShellFollowedClip;
}

/** All parts in one object, as tests hand them to `ShellHostProvider`. */
export interface ShellHost extends ShellSession, ShellOpeners, ShellMedia, ShellFollowedClip {
  prices: PricesAndStyles | null;
  selection: WorkspaceSelection;
}

const SessionContext = createContext<ShellSession | null>(null);
const SelectionContext = createContext<WorkspaceSelection | null>(null);
const OpenersContext = createContext<ShellOpeners | null>(null);
const MediaContext = createContext<ShellMedia | null>(null);
const PricesContext = createContext<PricesAndStyles | null>(null);
const FollowedClipContext = createContext<ShellFollowedClip | null>(null);

/** The root's parts, each in its own context. */
export function ShellProviders({ parts, children }: { parts: ShellParts; children: ReactNode }) {
  return (
    <SessionContext value={parts.session}>
      <SelectionContext value={parts.selection}>
        <OpenersContext value={parts.openers}>
          <MediaContext value={parts.media}>
            <PricesContext value={parts.prices}>
              <FollowedClipContext value={parts.followedClip}>{children}</FollowedClipContext>
            </PricesContext>
          </MediaContext>
        </OpenersContext>
      </SelectionContext>
    </SessionContext>
  );
}

function required<T>(value: T | null, part: string): T {
  if (value === null) throw new Error(`${part} read outside the shell's host`);
  return value;
}

export function useShellSession(): ShellSession {
  return required(useContext(SessionContext), "useShellSession");
}

/** The session when there is one: leaves that also work on their own (tests, stories) use this. */
export function useOptionalShellSession(): ShellSession | null {
  return useContext(SessionContext);
}

export function useShellSelection(): WorkspaceSelection {
  return required(useContext(SelectionContext), "useShellSelection");
}

export function useShellOpeners(): ShellOpeners {
  return required(useContext(OpenersContext), "useShellOpeners");
}

export function useShellMedia(): ShellMedia {
  return required(useContext(MediaContext), "useShellMedia");
}

/** The price tables; null until read (and signed out). */
export function useShellPrices(): PricesAndStyles | null {
  return useContext(PricesContext);
}

export function useShellFollowedClip(): ShellFollowedClip {
  return required(useContext(FollowedClipContext), "useShellFollowedClip");
}
