import {
  useCallback,
  useEffect,
  useLayoutEffect,
  useMemo,
  useRef,
  useState,
  type ReactNode,
} from "react";
import { useTranslation } from "react-i18next";
import {
  getProject,
  isDetailGenerating,
  projectFromDetail,
  SorvantaApiError,
  type CreationRequest,
} from "../api";
import type { WorkspaceEpisode, WorkspaceProject } from "../api/models";
import type { ClipTask, PricesAndStyles } from "../api/types";
import { tryPrepareForRestart } from "../bridge";
import { useAiConsent } from "./aiConsent";
import { startDetailChain } from "./detailPolling";
import { EmptyStudioHome } from "./EmptyStudioHome";
import { followedClipAfterRemoval, followedClipAfterUpdate } from "./followedClip";
import { useDialogStack } from "./dialogStack";
import { RegistryDialog } from "./RegistryDialog";
import { ProjectRail } from "./ProjectRail";
import {
  collectionLibrary,
  dialogRows,
  dialogsAboveChooser,
  dialogsAbovePalette,
  mainViewRow,
  restartBlockingDialogs,
  sessionDialogs,
} from "./registry";
import { Sidebar } from "./Sidebar";
import { SkipLink, useFocusKeptOnViewChange } from "./SkipLink";
import { useInspectorFold } from "./useInspectorFold";
import { useCloudSync } from "./useCloudSync";
import { useSession } from "./useSession";
import { StatusLine, useStatusLine } from "./useStatusLine";
import { useWindowDragRegions } from "./windowDrag";
import { submitCreation as submitCreationWith } from "./submitCreation";
import {
  createLocalDraft,
  loadWorkspace,
  saveWorkspace,
  workspaceReducer,
  type WorkspaceAction,
  type WorksTypeFilter,
  type WorkspaceView,
} from "./workspace";
import {
  adaptPlatformWording,
  ShellHostContext,
  type CreationPresets,
  type DialogId,
  type OpenDialog,
  type Preview,
  type ShellHost,
} from "../ui";

export const fastPollWindow = 45_000;

interface DetailState {
  projectId: string;
  state: "loading" | "ready" | "error";
}

type FormPresets = Omit<CreationPresets, "serial">;

const emptyPresets: FormPresets = {
  castCharacterId: null,
  collectionId: null,
  guided: false,
  text: "",
  mode: null,
};

const noPresets: CreationPresets = { ...emptyPresets, serial: 0 };

function formPresets(chosen: Partial<FormPresets>): FormPresets {
  return { ...emptyPresets, ...chosen };
}

function localStore(): Storage | null {
  try {
    return window.localStorage;
  } catch {
    return null;
  }
}

function initialWorkspaceState() {
  const storage = localStore();
  return storage ? loadWorkspace(storage) : loadWorkspace(emptyStorage);
}

const emptyStorage = { getItem: () => null } as unknown as Storage;

/** The outline is still being written or waits for review, or failed before any episode. */
function showsOutlineReview(project: WorkspaceProject): boolean {
  if (project.remoteId == null) return false;
  const status = project.remoteStatus;
  if (status === "outline_generating" || status === "outline_ready") return true;
  return status === "failed" && project.characters !== undefined && project.episodes.length === 0;
}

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
  const { t, i18n } = useTranslation();
  const language = i18n.resolvedLanguage ?? i18n.language;
  // The newest workspace is kept beside the state, so that an action that changes nothing (an
  // answer equal to what is shown) is dropped before it schedules any render.
  const [workspace, setWorkspace] = useState(initialWorkspaceState);
  const newestWorkspace = useRef(workspace);
  const dispatch = useCallback((action: WorkspaceAction) => {
    const next = workspaceReducer(newestWorkspace.current, action);
    if (next === newestWorkspace.current) return;
    newestWorkspace.current = next;
    setWorkspace(next);
  }, []);
  const [prices, setPrices] = useState<PricesAndStyles | null>(null);
  const [projectDetailState, setDetailStateValue] = useState<DetailState | null>(null);
  const newestDetailState = useRef(projectDetailState);
  // Likewise a detail state equal to the newest one is not set again.
  const setProjectDetailState = useCallback((next: DetailState | null) => {
    const current = newestDetailState.current;
    if (
      current === next ||
      (current && next && current.projectId === next.projectId && current.state === next.state)
    )
      return;
    newestDetailState.current = next;
    setDetailStateValue(next);
  }, []);
  const [detailRefreshTick, setDetailRefreshTick] = useState(0);
  const dialogs = useDialogStack();
  const { openDialog, closeDialogs, anyOpen } = dialogs;
  const [creationPresets, setCreationPresets] = useState<CreationPresets>(noPresets);
  const [quickClipHistoryTask, setQuickClipHistoryTask] = useState<ClipTask | null>(null);
  const [muted, setMuted] = useState(true);
  const [toast, showToast] = useStatusLine();

  // Handlers and answers read the newest values through these refs, so they are written while
  // rendering; the selection revision below is kept the same way.
  /* eslint-disable react-hooks/refs */
  const workspaceRef = useRef(workspace);
  workspaceRef.current = workspace;
  const shownEpisodeRef = useRef<WorkspaceEpisode | undefined>(undefined);
  const detailReadSequence = useRef(0);
  const fastPollDeadline = useRef(0);

  const selectedProject =
    workspace.projects.find((project) => project.id === workspace.selectedProjectId) ??
    workspace.projects[0];
  const selectedEpisode =
    selectedProject?.episodes.find((episode) => episode.id === workspace.selectedEpisodeId) ??
    selectedProject?.episodes[0];
  shownEpisodeRef.current = selectedEpisode;

  // The selection revision: raised whenever the selected project, episode or view differs from
  // the previous render, so detail answers for an old selection are dropped. The episode counts
  // by its number: a placeholder replaced by the episode its detail read brought is no new
  // selection, and reading the detail again for it would double every project's first read.
  const selectionRevision = useRef({ projectId: "", episodeNo: -1, view: "", revision: 0 });
  const selectedEpisodeNo = selectedEpisode?.episodeNo ?? -1;
  {
    const current = selectionRevision.current;
    const projectId = selectedProject?.id ?? "";
    if (
      current.projectId !== projectId ||
      current.episodeNo !== selectedEpisodeNo ||
      current.view !== workspace.view
    ) {
      selectionRevision.current = {
        projectId,
        episodeNo: selectedEpisodeNo,
        view: workspace.view,
        revision: current.revision + 1,
      };
    }
  }
  /* eslint-enable react-hooks/refs */

  // Workspace persistence: once after mounting and after every change.
  useEffect(() => {
    const storage = localStore();
    if (!storage) return;
    try {
      saveWorkspace(storage, workspace);
    } catch {
      // Storage full or refused: the state stays in memory and the next change writes again.
    }
  }, [workspace]);

  useWindowDragRegions();

  const resetCloudState = useCallback(() => {
    setPrices(null);
    setQuickClipHistoryTask(null);
    closeDialogs(...sessionDialogs);
    dispatch({ type: "sync-cloud-projects", projects: [] });
  }, [closeDialogs, dispatch]);

  const session = useSession({
    onChangeBegun: () => {
      detailReadSequence.current += 1;
      setProjectDetailState(null);
    },
    onReset: resetCloudState,
    openSignIn: () => openDialog("connection"),
    closeSignIn: () => closeDialogs("connection"),
    showStatus: showToast,
  });
  const { guard, appInfo, connected, generation, forceSignOut, handleApiError } = session;

  const cloud = useCloudSync({
    guard,
    connected,
    generation,
    language,
    dispatch,
    setPrices,
    showStatus: showToast,
    forceSignOut,
    onFocusRefresh: () => setDetailRefreshTick((tick) => tick + 1),
  });
  const { syncCloudProjects } = cloud;
  const syncRef = useRef(syncCloudProjects);
  useLayoutEffect(() => {
    syncRef.current = syncCloudProjects;
  });

  // Detail polling of the selected project.
  const selectedRemoteId = selectedProject?.remoteId;
  const selectedProjectKey = selectedProject?.id;
  useEffect(() => {
    if (!connected || selectedRemoteId == null || !selectedProjectKey) return undefined;
    if (!guard.isCurrent(generation)) return undefined;
    const revision = selectionRevision.current.revision;
    const sequence = ++detailReadSequence.current;
    const projectId = selectedProjectKey;
    let answered = false;
    return startDetailChain({
      read: () => getProject(selectedRemoteId),
      mayApply: () =>
        guard.isCurrent(generation) &&
        detailReadSequence.current === sequence &&
        selectionRevision.current.revision === revision,
      // Only an episode without shots shows that its detail is being read; with shots on the
      // board a repeated read leaves the state alone, so an unchanged answer renders nothing.
      onLoading: () => {
        if (!answered || !shownEpisodeRef.current?.shots.length) {
          setProjectDetailState({ projectId, state: "loading" });
        }
      },
      onDetail: (detail) => {
        answered = true;
        dispatch({ type: "upsert-project", project: projectFromDetail(detail) });
        setProjectDetailState({ projectId, state: "ready" });
      },
      isGenerating: isDetailGenerating,
      fastPollDeadline: () => fastPollDeadline.current,
      onSettled: () => void syncRef.current({ announce: false }),
      onFailure: (error) => {
        setProjectDetailState({ projectId, state: "error" });
        if (error instanceof SorvantaApiError && error.code === 401) void forceSignOut(generation);
        else showToast(t("studioEmpty.states.cloudReadFailed.body"));
      },
      onReconnecting: (reconnecting) => {
        if (reconnecting) showToast(t("follow.reconnecting"));
      },
    });
    // The view and the language are restart triggers only; the handlers are read when an answer
    // arrives, so a new handler does not restart the chain.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [
    connected,
    selectedProjectKey,
    selectedRemoteId,
    selectedEpisodeNo,
    workspace.view,
    detailRefreshTick,
    generation,
    language,
  ]);

  const refreshProject = useCallback(
    async (remoteId: number): Promise<void> => {
      const forGeneration = generation;
      if (!guard.isCurrent(forGeneration)) return;
      try {
        const detail = await getProject(remoteId);
        if (!guard.isCurrent(forGeneration)) return;
        dispatch({ type: "upsert-project", project: projectFromDetail(detail) });
        fastPollDeadline.current = Date.now() + fastPollWindow;
        setDetailRefreshTick((tick) => tick + 1);
      } catch (error) {
        if (!guard.isCurrent(forGeneration)) return;
        handleApiError(error);
        throw error;
      }
    },
    [generation, guard, handleApiError, dispatch],
  );

  // A read of the selected project's detail on request; one that is already running answers it.
  const refreshDetail = useCallback(() => {
    if (!guard.isCurrent(generation) || selectedProject?.remoteId == null) return;
    const current = projectDetailState;
    if (current?.projectId === selectedProject.id && current.state === "loading") return;
    setProjectDetailState({ projectId: selectedProject.id, state: "loading" });
    setDetailRefreshTick((tick) => tick + 1);
  }, [guard, generation, selectedProject, projectDetailState, setProjectDetailState]);

  const setConsentOpen = useCallback(
    (open: boolean) => (open ? openDialog("aiConsent") : closeDialogs("aiConsent")),
    [openDialog, closeDialogs],
  );
  const { requireAiConsent, answerAiConsent } = useAiConsent(setConsentOpen);

  const submitCreation = useCallback(
    (request: CreationRequest, idempotencyKey: string, isStillCurrent: () => boolean) =>
      submitCreationWith(
        {
          guard,
          generation,
          requireAiConsent,
          createDraft: (draft) =>
            dispatch({ type: "create-project", project: createLocalDraft(draft, Date.now()) }),
          showCreated: (detail) => {
            const project = projectFromDetail(detail);
            dispatch({ type: "upsert-project", project });
            dispatch({ type: "select-project", projectId: project.id });
            fastPollDeadline.current = Date.now() + fastPollWindow;
            setDetailRefreshTick((tick) => tick + 1);
          },
          syncQuietly: () => void syncCloudProjects({ announce: false }),
          closeForm: () => closeDialogs("creationForm"),
          announce: (outcome) =>
            showToast(
              outcome === "draft"
                ? adaptPlatformWording(t("toast.draft"), appInfo.platform)
                : t(outcome === "deduped" ? "drama:create.dupBody" : "drama:common.generating"),
            ),
        },
        request,
        idempotencyKey,
        isStillCurrent,
      ),
    [
      guard,
      generation,
      requireAiConsent,
      syncCloudProjects,
      closeDialogs,
      showToast,
      t,
      appInfo.platform,
      dispatch,
    ],
  );

  // Restart preparation for the update provider.
  const prepareForRestart = useCallback((): boolean => {
    const blocked = guard.changeInProgress || anyOpen(restartBlockingDialogs);
    return tryPrepareForRestart(blocked, () => {
      const storage = localStore();
      if (!storage) throw new Error("Web storage is not available.");
      saveWorkspace(storage, workspaceRef.current);
    });
  }, [guard, anyOpen]);

  useEffect(() => {
    onPrepareForRestart?.(prepareForRestart);
  }, [onPrepareForRestart, prepareForRestart]);

  // Openers.
  // The palette lies at the lowest dialog layer: it never opens underneath another layer, where it
  // would take the keyboard focus without being seen.
  const openPalette = useCallback(() => {
    if (anyOpen(dialogsAbovePalette)) return;
    openDialog("palette");
  }, [anyOpen, openDialog]);

  const togglePalette = useCallback(() => {
    if (anyOpen(["palette"])) closeDialogs("palette");
    else openPalette();
  }, [anyOpen, closeDialogs, openPalette]);

  const openCreationChooser = useCallback(() => {
    if (anyOpen(dialogsAboveChooser)) return;
    openDialog("creationChooser", undefined, ["palette", "creationForm", "quickClip"]);
  }, [anyOpen, openDialog]);

  /** Every opener of the creation form starts it afresh with presets of its own. */
  const openCreationForm = useCallback(
    (presets: FormPresets, closing: readonly string[]) => {
      setCreationPresets((previous) => ({ ...presets, serial: previous.serial + 1 }));
      openDialog("creationForm", undefined, closing);
    },
    [openDialog],
  );

  const openDirectorCreation = useCallback(() => {
    openCreationForm(formPresets({}), ["quickClip", "creationChooser"]);
  }, [openCreationForm]);

  const openGuidedCreation = useCallback(() => {
    openCreationForm(formPresets({ guided: true }), [
      "palette",
      "connection",
      "addEpisode",
      "projectCharacters",
      "projectSettings",
      "productionSheet",
      "shotEditor",
      "videoPreview",
      "quickClip",
      "creationChooser",
    ]);
  }, [openCreationForm]);

  const openDirectorWithIdea = useCallback(
    (text: string) => openCreationForm(formPresets({ text, mode: "oneshot" }), ["quickClip"]),
    [openCreationForm],
  );

  const openCreationInCollection = useCallback(
    (collectionId: number) => openCreationForm(formPresets({ collectionId }), ["palette"]),
    [openCreationForm],
  );

  const onNewProjectWithCast = useCallback(
    (castCharacterId: number) => openCreationForm(formPresets({ castCharacterId }), []),
    [openCreationForm],
  );

  const openVideoPreview = useCallback(
    (next: Preview) => {
      setMuted(true);
      openDialog("videoPreview", next);
    },
    [openDialog],
  );

  const openAccount = useCallback(() => {
    openDialog("connection", undefined, ["palette"]);
  }, [openDialog]);

  const openQuickClip = useCallback(() => {
    if (!guard.connected) {
      openDialog("connection", undefined, ["creationForm", "palette", "creationChooser"]);
      return;
    }
    setMuted(true);
    openDialog("quickClip", undefined, ["creationForm", "palette", "creationChooser"]);
  }, [guard, openDialog]);

  const selectView = useCallback(
    (view: WorkspaceView, filter: WorksTypeFilter = "all") => {
      closeDialogs("creationForm", "quickClip", "creationChooser");
      if (view === "academy" || view === "showcase") setMuted(true);
      if (view === "projects") dispatch({ type: "select-works", filter });
      else dispatch({ type: "select-view", view });
    },
    [closeDialogs, dispatch],
  );

  const openQuickClipHistory = useCallback(
    (task: ClipTask) => {
      if (!guard.connected) return;
      setQuickClipHistoryTask({ ...task });
      selectView("projects", "clip");
    },
    [guard, selectView],
  );

  const onQuickClipUpdated = useCallback((task: ClipTask) => {
    setQuickClipHistoryTask((kept) => followedClipAfterUpdate(kept, task));
  }, []);

  const onQuickClipRemoved = useCallback((id: number) => {
    setQuickClipHistoryTask((kept) => followedClipAfterRemoval(kept, id));
  }, []);

  /** Opens a registry dialog; one that needs a session asks for the sign-in while signed out. */
  const openRegistryDialog = useCallback<OpenDialog>(
    (id, ...[args]) => {
      const row = dialogRows.find((entry) => entry.id === id);
      if (row?.needsSession && !guard.connected) openDialog("connection", undefined, ["palette"]);
      else openDialog(id, args);
    },
    [guard, openDialog],
  );

  const closeDialog = useCallback((id: DialogId) => closeDialogs(id), [closeDialogs]);

  const selectProject = useCallback(
    (projectId: string) => {
      dispatch({ type: "select-project", projectId });
    },
    [dispatch],
  );
  // Stable, so that memoised cards and tabs do not draw again when anything else in the host moves.
  const selectEpisode = useCallback(
    (episodeId: string) => dispatch({ type: "select-episode", episodeId }),
    [dispatch],
  );
  const selectShot = useCallback(
    (shotId: string | null) => dispatch({ type: "select-shot", shotId }),
    [dispatch],
  );
  const toggleRememberedInspector = useCallback(
    () => dispatch({ type: "toggle-inspector" }),
    [dispatch],
  );
  const inspector = useInspectorFold(workspace.inspectorOpen, toggleRememberedInspector);
  const toggleInspector = inspector.toggle;

  // Keyboard: Ctrl (or Command) with K toggles the palette, with N opens the chooser.
  useEffect(() => {
    const onKey = (event: KeyboardEvent) => {
      if (!event.ctrlKey && !event.metaKey) return;
      const key = event.key.toLowerCase();
      if (key === "k") {
        event.preventDefault();
        togglePalette();
      } else if (key === "n") {
        event.preventDefault();
        openCreationChooser();
      }
    };
    window.addEventListener("keydown", onKey);
    return () => window.removeEventListener("keydown", onKey);
  }, [togglePalette, openCreationChooser]);

  const outlinePhase = selectedProject ? showsOutlineReview(selectedProject) : false;
  const showsInspector =
    workspace.view === "studio" &&
    !!selectedProject &&
    !!selectedEpisode &&
    !outlinePhase &&
    inspector.open;
  const wide = workspace.view === "showcase" || workspace.view === "academy";
  const shellClass = ["app-shell", showsInspector && "has-inspector", wide && "wide-workspace"]
    .filter(Boolean)
    .join(" ");

  const detail =
    selectedProject && projectDetailState?.projectId === selectedProject.id
      ? projectDetailState.state
      : null;

  const mainView = mainViewRow({
    view: workspace.view,
    project: selectedProject ?? null,
    episode: selectedEpisode ?? null,
    showsOutlineReview: outlinePhase,
  });
  useFocusKeptOnViewChange(mainView?.id ?? "home");

  const host = useMemo<ShellHost>(
    () => ({
      connected,
      sessionGeneration: generation,
      sessionChanging: session.changing,
      appInfo,
      prices,
      selection: {
        view: workspace.view,
        worksFilter: workspace.worksTypeFilter ?? "all",
        projects: workspace.projects,
        project: selectedProject ?? null,
        episode: selectedEpisode ?? null,
        shotId: workspace.selectedShotId,
        inspectorOpen: inspector.open,
        detail,
        selectProject,
        selectEpisode,
        selectShot,
        toggleInspector,
      },
      onError: handleApiError,
      onRequireAIConsent: requireAiConsent,
      answerAiConsent,
      submitCreation,
      refreshProject,
      refreshDetail,
      syncCloudProjects,
      signOut: () => void forceSignOut(generation),
      signIn: session.signIn,
      updateSettings,
      showStatus: showToast,
      muted,
      onMutedChange: setMuted,
      creationPresets,
      quickClipHistoryTask,
      collectionLibrary,
      onQuickClipUpdated,
      onQuickClipRemoved,
      openAccount,
      openCreationChooser,
      openDirectorCreation,
      openGuidedCreation,
      openDirectorWithIdea,
      openCreationInCollection,
      onNewProjectWithCast,
      openQuickClip,
      openQuickClipHistory,
      selectView,
      openVideoPreview,
      openDialog: openRegistryDialog,
      closeDialog,
    }),
    [
      connected,
      generation,
      session.changing,
      appInfo,
      prices,
      workspace.view,
      workspace.worksTypeFilter,
      workspace.projects,
      selectedProject,
      selectedEpisode,
      workspace.selectedShotId,
      inspector.open,
      detail,
      selectProject,
      selectEpisode,
      selectShot,
      toggleInspector,
      handleApiError,
      requireAiConsent,
      answerAiConsent,
      submitCreation,
      refreshProject,
      refreshDetail,
      syncCloudProjects,
      forceSignOut,
      session.signIn,
      updateSettings,
      showToast,
      muted,
      creationPresets,
      quickClipHistoryTask,
      onQuickClipUpdated,
      onQuickClipRemoved,
      openAccount,
      openCreationChooser,
      openDirectorCreation,
      openGuidedCreation,
      openDirectorWithIdea,
      openCreationInCollection,
      onNewProjectWithCast,
      openQuickClip,
      openQuickClipHistory,
      selectView,
      openVideoPreview,
      openRegistryDialog,
      closeDialog,
    ],
  );

  return (
    <ShellHostContext.Provider value={host}>
      <div className={shellClass}>
        <SkipLink />
        <Sidebar
          activeView={workspace.view}
          connected={connected}
          onChangeView={(view) => selectView(view)}
          onNewProject={openCreationChooser}
          onOpenCommands={openPalette}
          onOpenAccount={openAccount}
          updateEntry={updateEntry}
        />
        {!wide && (
          <ProjectRail
            connected={connected}
            projects={workspace.projects}
            selectedProjectId={selectedProject?.id ?? ""}
            onSelectProject={selectProject}
            onOpenCommands={openPalette}
          />
        )}
        {mainView ? (
          <mainView.component key={mainView.id} />
        ) : (
          <EmptyStudioHome
            status={cloud.status}
            onDirector={openDirectorCreation}
            onGuided={openGuidedCreation}
            onQuickClip={openQuickClip}
          />
        )}
        {dialogRows.map((row) => (
          <RegistryDialog key={row.id} row={row} dialogs={dialogs} />
        ))}
        <StatusLine text={toast} />
      </div>
    </ShellHostContext.Provider>
  );
}
