import { useMemo, type ReactNode } from "react";
import type { ClipTask, PricesAndStyles } from "../api/types";
import type { CloudSyncStatus, ShellParts, ShellSession, WorkspaceSelection } from "../ui";
import { collectionLibrary } from "./registry";
import type { useOpeners } from "./useOpeners";
import type { Session } from "./useSession";

type SessionActions = Pick<
  ShellSession,
  | "onRequireAIConsent"
  | "answerAiConsent"
  | "submitCreation"
  | "refreshProject"
  | "refreshDetail"
  | "syncCloudProjects"
  | "showStatus"
>;

interface PartsInput {
  session: Session;
  cloudStatus: CloudSyncStatus;
  actions: SessionActions;
  updateSettings: ReactNode;
  selection: WorkspaceSelection;
  openers: ReturnType<typeof useOpeners>;
  muted: boolean;
  onMutedChange: (muted: boolean) => void;
  prices: PricesAndStyles | null;
  followedClip: {
    task: ClipTask | null;
    onUpdated: (task: ClipTask) => void;
    onRemoved: (id: number) => void;
  };
}

/**
 * The host's parts, each made again only when something in it changed, so that a change to one
 * (the sound, the prices, a poll's answer) reaches only the screens that read that part.
 */
export function useShellParts(input: PartsInput): ShellParts {
  const { session, cloudStatus, actions, updateSettings, openers, muted, onMutedChange } = input;
  const { connected, generation, changing, appInfo, handleApiError, forceSignOut, signIn } =
    session;
  const { onRequireAIConsent, answerAiConsent, submitCreation, refreshProject } = actions;
  const { refreshDetail, syncCloudProjects, showStatus } = actions;
  const sessionPart = useMemo<ShellSession>(
    () => ({
      connected,
      sessionGeneration: generation,
      sessionChanging: changing,
      cloudStatus,
      appInfo,
      onError: handleApiError,
      signOut: () => void forceSignOut(generation),
      signIn,
      updateSettings,
      onRequireAIConsent,
      answerAiConsent,
      submitCreation,
      refreshProject,
      refreshDetail,
      syncCloudProjects,
      showStatus,
    }),
    [
      connected,
      generation,
      changing,
      cloudStatus,
      appInfo,
      handleApiError,
      forceSignOut,
      signIn,
      updateSettings,
      onRequireAIConsent,
      answerAiConsent,
      submitCreation,
      refreshProject,
      refreshDetail,
      syncCloudProjects,
      showStatus,
    ],
  );
  const { openDialog, closeDialog, selectView, openQuickClipHistory } = openers;
  const openersPart = useMemo(
    () => ({ openDialog, closeDialog, selectView, openQuickClipHistory, collectionLibrary }),
    [openDialog, closeDialog, selectView, openQuickClipHistory],
  );
  const media = useMemo(() => ({ muted, onMutedChange }), [muted, onMutedChange]);
  const { task, onUpdated, onRemoved } = input.followedClip;
  const followedClip = useMemo(
    () => ({
      quickClipHistoryTask: task,
      onQuickClipUpdated: onUpdated,
      onQuickClipRemoved: onRemoved,
    }),
    [task, onUpdated, onRemoved],
  );
  const { selection, prices } = input;
  return useMemo(
    () => ({ session: sessionPart, selection, openers: openersPart, media, prices, followedClip }),
    [sessionPart, selection, openersPart, media, prices, followedClip],
  );
}
