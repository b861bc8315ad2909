import { useCallback, useState, type ReactNode } from "react";
import { useTranslation } from "react-i18next";
import { ShellProviders } from "../ui";
import { useAiConsent } from "./aiConsent";
import { useDialogStack } from "./dialogStack";
import { useFollowedClip } from "./followedClip";
import { shellLayout } from "./layout";
import { ProjectRail } from "./ProjectRail";
import { dialogRows, mainAreaRow } from "./registry";
import { RegistryDialog } from "./RegistryDialog";
import { Sidebar } from "./Sidebar";
import { SkipLink, useFocusKeptOnViewChange } from "./SkipLink";
import { useConnection } from "./useConnection";
import { useCreationSubmit } from "./useCreationSubmit";
import { useOpeners } from "./useOpeners";
import { useDetailState, useProjectDetail } from "./useProjectDetail";
import { useRestartPreparation } from "./useRestartPreparation";
import { useSelection, useSelectionPart } from "./useSelection";
import { useShellParts } from "./useShellParts";
import { useShortcuts } from "./useShortcuts";
import { StatusLine, useStatusLine } from "./useStatusLine";
import { useWorkspaceState } from "./useWorkspaceState";
import { useWindowDragRegions } from "./windowDrag";

export interface AppProps {
  /** The updater's sidebar entry (a slot until the updater controls are wired). */
  updateEntry?: ReactNode;
  /** The updater's settings block for the connection sheet. */
  updateSettings?: ReactNode;
  /** Receives the root's restart preparation for the update provider. */
  onPrepareForRestart?: (prepare: () => boolean) => void;
}

/** The studio window: sidebar, project rail, the main view and the registry dialogs. */
export function App({ updateEntry, updateSettings, onPrepareForRestart }: AppProps) {
  const { i18n } = useTranslation();
  const language = i18n.resolvedLanguage ?? i18n.language;
  const { workspace, dispatch, saveNow } = useWorkspaceState();
  const dialogs = useDialogStack();
  const [toast, showToast] = useStatusLine();
  const [muted, setMuted] = useState(true);
  const mute = useCallback(() => setMuted(true), []);
  const followedClip = useFollowedClip();
  const { setTask: followClip } = followedClip;
  const detailState = useDetailState();
  useWindowDragRegions();

  const { session, cloud, prices } = useConnection({
    language,
    dispatch,
    dialogs,
    showStatus: showToast,
    onChangeBegun: detailState.forget,
    onReset: () => followClip(null),
    onFocusRefresh: detailState.restart,
  });
  const { guard, connected } = session;
  const { syncCloudProjects } = cloud;

  const chosen = useSelection(workspace, dispatch);
  const { project, episode, inspector, selectProject } = chosen;
  const { detail, refreshProject, refreshDetail } = useProjectDetail({
    state: detailState,
    session,
    view: workspace.view,
    project,
    episode,
    language,
    dispatch,
    syncCloudProjects,
    showStatus: showToast,
  });

  const { openDialog, closeDialogs } = dialogs;
  const setConsentOpen = useCallback(
    (open: boolean) => (open ? openDialog("aiConsent") : closeDialogs("aiConsent")),
    [openDialog, closeDialogs],
  );
  const { requireAiConsent, answerAiConsent } = useAiConsent(setConsentOpen);
  const closeForm = useCallback(() => closeDialogs("creationForm"), [closeDialogs]);
  const submitCreation = useCreationSubmit({
    session,
    requireAiConsent,
    dispatch,
    followClosely: detailState.followClosely,
    syncCloudProjects,
    closeForm,
    showStatus: showToast,
  });
  useRestartPreparation(guard, dialogs, saveNow, onPrepareForRestart);

  const openers = useOpeners({ dialogs, guard, dispatch, mute, followClip });
  useShortcuts(openers);
  const openPalette = useCallback(() => openers.openDialog("palette"), [openers]);

  const layout = shellLayout({
    view: workspace.view,
    project,
    episode,
    inspectorOpen: inspector.open,
  });
  const main = mainAreaRow({
    view: workspace.view,
    project: project ?? null,
    episode: episode ?? null,
    showsOutlineReview: layout.outlinePhase,
  });
  useFocusKeptOnViewChange(main.id);

  const selection = useSelectionPart(workspace, chosen, detail);
  const parts = useShellParts({
    session,
    cloudStatus: cloud.status,
    actions: {
      onRequireAIConsent: requireAiConsent,
      answerAiConsent,
      submitCreation,
      refreshProject,
      refreshDetail,
      syncCloudProjects,
      showStatus: showToast,
    },
    updateSettings,
    selection,
    openers,
    muted,
    onMutedChange: setMuted,
    prices,
    followedClip,
  });

  return (
    <ShellProviders parts={parts}>
      <div className={layout.className}>
        <SkipLink />
        <Sidebar
          activeView={workspace.view}
          connected={connected}
          onChangeView={(view) => openers.selectView(view)}
          onNewProject={() => openers.openDialog("creationChooser")}
          onOpenCommands={openPalette}
          onOpenAccount={() => openers.openDialog("connection")}
          updateEntry={updateEntry}
        />
        {!layout.wide && (
          <ProjectRail
            connected={connected}
            projects={workspace.projects}
            selectedProjectId={project?.id ?? ""}
            onSelectProject={selectProject}
            onOpenCommands={openPalette}
          />
        )}
        <main.component key={main.id} />
        {dialogRows.map((row) => (
          <RegistryDialog key={row.id} row={row} dialogs={dialogs} />
        ))}
        <StatusLine text={toast} connected={connected} />
      </div>
    </ShellProviders>
  );
}
