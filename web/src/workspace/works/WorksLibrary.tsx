import { useState } from "react";
import { useTranslation } from "react-i18next";
import { exportArtifact, saveRemoteFile, type ExportTarget } from "../../api";
import type { ClipTask } from "../../api/types";
import {
  ReconnectingLine,
  type WorksTypeFilter,
  useShellFollowedClip,
  useShellOpeners,
  useShellSelection,
  useShellSession,
} from "../../ui";
import { canSaveClip, resultUrlOf } from "./ClipCard";
import { clipTitleOf } from "./clipText";
import { ConfirmDialog } from "./ConfirmDialog";
import { DeletedBin } from "./DeletedBin";
import { LibraryHeader } from "./LibraryHeader";
import { useClipHistory } from "./useClipHistory";
import { useWorkActions } from "./useWorkActions";
import { useWorkSaves, type SaveMessage } from "./useWorkSaves";
import { useCollectionsList, useDeletedBin } from "./useWorksData";
import { WorksFilters } from "./WorksFilters";
import { WorksGrid } from "./WorksGrid";
import { mergeWorks, typeCounts, visibleWorks, type StatusFilter } from "./worksRules";
// In this order: later sheets refine the looks set by earlier ones.
import "./styles/frame.css";
import "./styles/cards.css";
import "./styles/exportMenu.css";
import "./styles/bin.css";

/** The user's library: dramas and quick clips in one grid, the bin, collections and exports. */
export default function WorksLibrary() {
  const { t } = useTranslation();
  const session = useShellSession();
  const selection = useShellSelection();
  const openers = useShellOpeners();
  const followedClip = useShellFollowedClip();
  const { connected, onError } = session;
  const typeFilter = selection.worksFilter;
  const [statusFilter, setStatusFilter] = useState<StatusFilter>("all");
  const [showBin, setShowBin] = useState(false);
  const [refreshTick, setRefreshTick] = useState(0);
  const [expandedClipId, setExpandedClipId] = useState<number | null>(null);
  const history = useClipHistory({
    connected,
    sessionGeneration: session.sessionGeneration,
    refreshTick,
    focusedTask: followedClip.quickClipHistoryTask,
    onError,
    onFocusedUpdated: followedClip.onQuickClipUpdated,
  });
  const collections = useCollectionsList(refreshTick);
  const bin = useDeletedBin();
  const saves = useWorkSaves(onError);
  const actions = useWorkActions({
    forgetClip: history.forget,
    reloadBin: bin.reload,
    showMessage: saves.show,
  });

  const projects = selection.projects;
  const items = visibleWorks(mergeWorks(projects, history.clips), typeFilter, statusFilter);
  const counts = typeCounts({
    projects: projects.length,
    clips: history.clips.length,
    connected,
    moreHistory: history.nextPage !== null,
    collections: collections.collections.length,
    collectionsLoading: collections.loading,
    collectionsError: collections.error,
  });
  const clipsInView = typeFilter === "all" || typeFilter === "clip";

  const chooseType = (filter: WorksTypeFilter) => {
    setShowBin(false);
    setStatusFilter("all");
    openers.selectView("projects", filter);
  };

  const saveClip = (clip: ClipTask) => {
    if (!canSaveClip(clip)) return;
    const prompt = typeof clip.prompt === "string" ? clip.prompt.trim() : "";
    const name = [...prompt].slice(0, 60).join("") || `${t("drama:clip.railUntitled")}-${clip.id}`;
    void saves.run(
      `clip-${clip.id}`,
      () => saveRemoteFile(resultUrlOf(clip), name, "video"),
      "desktop:works.saveFailed",
    );
  };

  const exportTarget = (target: ExportTarget) =>
    void saves.run(target.id, () => exportArtifact(target), "drama:export.failed");

  const messageText = (message: SaveMessage) =>
    "text" in message ? message.text : t(message.key, "values" in message ? message.values : {});

  const alerts = [
    history.historyError && "quickClipHistory.historyError",
    history.taskError && "quickClipHistory.taskError",
    history.loadMoreError && "quickClipHistory.olderError",
    collections.error && "works.collectionsError",
  ].filter((key): key is string => Boolean(key));

  const deletingRemoteId = projects.find(
    (project) => project.id === actions.dramaToDelete,
  )?.remoteId;
  const dramaBusy = actions.dramaKey !== null;
  const clipToDelete = actions.clipToDelete;
  const CollectionLibrary = openers.collectionLibrary;

  return (
    <main className="works-library">
      <div className="window-drag-strip" data-window-drag-region="" />
      <LibraryHeader
        title={t("drama:tabs.works")}
        actionLabel={t("works.create")}
        icon="plus"
        onAction={() => openers.openDialog("creationChooser")}
      />
      <WorksFilters
        typeFilter={typeFilter}
        statusFilter={statusFilter}
        counts={counts}
        connected={connected}
        refreshing={history.historyLoading || collections.loading}
        showBin={showBin}
        binCount={bin.entries.length}
        onType={chooseType}
        onStatus={setStatusFilter}
        onRefresh={() => setRefreshTick((tick) => tick + 1)}
        onToggleBin={() => setShowBin((shown) => !shown)}
      />
      <ReconnectingLine shown={history.reconnecting} />
      {alerts.map((key) => (
        <p key={key} className="works-alert" role="alert">
          {t(key)}
        </p>
      ))}
      {saves.message && (
        <p
          className={saves.message.error ? "works-status is-error" : "works-status"}
          role={saves.message.error ? "alert" : "status"}
        >
          {messageText(saves.message)}
        </p>
      )}
      {showBin ? (
        <DeletedBin
          entries={bin.entries}
          loading={bin.loading}
          busy={dramaBusy}
          restoringId={
            actions.dramaKey?.startsWith("restore-") ? Number(actions.dramaKey.slice(8)) : null
          }
          onRestore={(id) => void actions.runDrama("restore", id)}
        />
      ) : typeFilter === "collections" ? (
        <CollectionLibrary
          collections={collections.collections}
          collectionsLoading={collections.loading}
          onCollectionsChange={collections.setCollections}
          connected={connected}
          onConnect={() => openers.openDialog("connection")}
          onError={onError}
          onCloudChanged={session.syncCloudProjects}
          onSelectProject={selection.selectProject}
          onNewProject={(collectionId) => openers.openDialog("creationForm", { collectionId })}
        />
      ) : (
        <WorksGrid
          items={items}
          connected={connected}
          clipsInView={clipsInView}
          hideEmpty={typeFilter === "clip" && !connected}
          historyLoading={history.historyLoading}
          focusedClipId={followedClip.quickClipHistoryTask?.id ?? null}
          expandedClipId={expandedClipId}
          saveKey={saves.busyKey}
          dramaBusy={dramaBusy}
          moreHistory={history.nextPage !== null}
          loadingMore={history.loadingMore}
          loadMoreError={history.loadMoreError}
          onLoadMore={() => void history.loadMore()}
          onToggleExpanded={(id) => setExpandedClipId((open) => (open === id ? null : id))}
          onSaveClip={saveClip}
          onDeleteClip={actions.askClipDelete}
          onOpenProject={selection.selectProject}
          onExport={exportTarget}
          onDeleteProject={actions.askDramaDelete}
          onPreview={(url, title) => openers.openDialog("videoPreview", { url, title })}
          onConnect={() => openers.openDialog("connection")}
          onError={onError}
        />
      )}
      {deletingRemoteId !== undefined && (
        <ConfirmDialog
          title={t("drama:trash.confirmTitle")}
          body={t("drama:trash.confirmBody")}
          confirmLabel={t("drama:common.delete")}
          busy={dramaBusy}
          error={actions.confirmError && messageText(actions.confirmError)}
          onConfirm={() => void actions.runDrama("delete", deletingRemoteId)}
          onClose={() => actions.askDramaDelete(null)}
        />
      )}
      {clipToDelete && (
        <ConfirmDialog
          title={
            clipTitleOf(clipToDelete.prompt)
              ? t("drama:works.removeTitle", { title: clipTitleOf(clipToDelete.prompt) })
              : t("drama:works.removeTitlePlain")
          }
          body={t("drama:works.removeBody")}
          confirmLabel={t("drama:common.delete")}
          busy={actions.clipDeleting}
          error={actions.confirmError && messageText(actions.confirmError)}
          onConfirm={() => void actions.removeClip(clipToDelete)}
          onClose={() => actions.askClipDelete(null)}
        />
      )}
    </main>
  );
}
