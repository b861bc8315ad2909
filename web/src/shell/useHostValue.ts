import { useMemo, type ReactNode } from "react";
import type { ClipTask, PricesAndStyles } from "../api/types";
import type { CloudSyncStatus, ShellHost, WorkspaceSelection } from "../ui";
import { collectionLibrary } from "./registry";
import type { useOpeners } from "./useOpeners";
import type { Session } from "./useSession";

interface HostParts {
  session: Session;
  cloudStatus: CloudSyncStatus;
  prices: PricesAndStyles | null;
  selection: WorkspaceSelection;
  openers: ReturnType<typeof useOpeners>;
  muted: boolean;
  onMutedChange: (muted: boolean) => void;
  followedClip: {
    task: ClipTask | null;
    onUpdated: (task: ClipTask) => void;
    onRemoved: (id: number) => void;
  };
  actions: Pick<
    ShellHost,
    | "onRequireAIConsent"
    | "answerAiConsent"
    | "submitCreation"
    | "refreshProject"
    | "refreshDetail"
    | "syncCloudProjects"
    | "showStatus"
  >;
  updateSettings: ReactNode;
}

/** The host every screen reads, made again only when one of its parts changed (each is memoised). */
export function useHostValue(parts: HostParts): ShellHost {
  const { session, cloudStatus, prices, selection, openers, muted, onMutedChange } = parts;
  const { followedClip, actions, updateSettings } = parts;
  const { connected, generation, changing, appInfo, forceSignOut, signIn, handleApiError } =
    session;
  return useMemo<ShellHost>(
    () => ({
      connected,
      sessionGeneration: generation,
      sessionChanging: changing,
      cloudStatus,
      appInfo,
      prices,
      selection,
      onError: handleApiError,
      ...actions,
      signOut: () => void forceSignOut(generation),
      signIn,
      updateSettings,
      muted,
      onMutedChange,
      quickClipHistoryTask: followedClip.task,
      collectionLibrary,
      onQuickClipUpdated: followedClip.onUpdated,
      onQuickClipRemoved: followedClip.onRemoved,
      openQuickClipHistory: openers.openQuickClipHistory,
      selectView: openers.selectView,
      openDialog: openers.openDialog,
      closeDialog: openers.closeDialog,
    }),
    [
      connected,
      generation,
      changing,
      cloudStatus,
      appInfo,
      prices,
      selection,
      handleApiError,
      forceSignOut,
      signIn,
      updateSettings,
      muted,
      onMutedChange,
      followedClip.task,
      followedClip.onUpdated,
      followedClip.onRemoved,
      actions,
      openers,
    ],
  );
}
