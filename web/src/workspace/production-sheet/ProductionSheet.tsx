import { useState } from "react";
import { useTranslation } from "react-i18next";
import { isSignedOutFailure, payablePrice, type CloudStoryboard } from "../../api";
import {
  Dialog,
  ErrorState,
  LoadingState,
  ReconnectingLine,
  type RegistryDialogProps,
  moveByArrows,
  useShellOpeners,
  useShellPrices,
  useShellSelection,
  useShellSession,
} from "../../ui";
import { ConfirmationDialog } from "./ConfirmationDialog";
import { emptyMediaState, type MediaState } from "./episode-media/mediaState";
import { FinalCutTab } from "./episode-media/FinalCutTab";
import { ProductionTab } from "./episode-media/ProductionTab";
import { useLineText } from "./lineText";
import { ScriptTab } from "./ScriptTab";
import { StatusBar } from "./StatusBar";
import { messageLine } from "./submitFailure";
import { useProductionSync } from "./useProductionSync";
import "./productionSheet.css";

type Tab = "script" | "production" | "finish";

/** The sheet's own choices for one opening of one episode. */
interface SheetView {
  key: string;
  tab: Tab;
  media: MediaState;
  instruction: string;
}

const freshView = (key: string): SheetView => ({
  key,
  tab: "script",
  media: emptyMediaState,
  instruction: "",
});

const tabs: readonly [Tab, string][] = [
  ["script", "drama:workflow.stepScript"],
  ["production", "production.tabProduction"],
  ["finish", "drama:workflow.stepCut"],
];

/** The episode workshop: script, frames and filming, and the final cut of one episode. */
export default function ProductionSheet({ open, onClose }: RegistryDialogProps) {
  const { t } = useTranslation();
  const session = useShellSession();
  const selection = useShellSelection();
  const openers = useShellOpeners();
  const prices = useShellPrices();
  const { project, episode } = selection;
  const { sync, state } = useProductionSync(open, project, episode);
  const [view, setView] = useState<SheetView>();
  const lineText = useLineText();
  const key = sync?.key ?? "";
  const sheet = view?.key === key ? view : freshView(key);
  // From the newest view: a save or a quote that answers late keeps the changes made meanwhile.
  const change = (next: (current: SheetView) => Partial<SheetView>) =>
    setView((current) => {
      const base = current?.key === key ? current : freshView(key);
      return { ...base, ...next(base) };
    });
  const update = (patch: Partial<SheetView>) => change(() => patch);
  const changeMedia = (next: (media: MediaState) => MediaState) =>
    change((current) => ({ media: next(current.media) }));

  if (!project || !episode) return null;
  const busy = Boolean(state?.busy);
  const close = () => {
    if (busy) return;
    if (state?.confirmation) sync?.closeConfirmation();
    else onClose();
  };

  const editShot = (board: CloudStoryboard) => {
    const shot = episode.shots.find((candidate) => candidate.remoteId === board.id);
    if (!shot || episode.remoteId === undefined) {
      // The root has reported a failed re-read; the sheet says the episode may be out of date.
      if (project.remoteId !== undefined) {
        session.refreshProject(project.remoteId).catch((error: unknown) => {
          if (!isSignedOutFailure(error)) sync?.patch({ error: messageLine(error) });
        });
      }
      return;
    }
    selection.selectShot(shot.id);
    openers.closeDialog("productionSheet");
    openers.openDialog("shotEditor");
  };

  const rewritePrice = payablePrice(prices?.prices.actions.rewrite);
  const detail = state?.detail ?? null;
  return (
    <Dialog
      open={open}
      onClose={close}
      layer="work-sheet"
      className="modal-dialog production-sheet"
      closeOnBackdrop={!busy}
      closeBlockedReason={busy ? t("desktop:dialog.closeWhileBusy") : undefined}
      kicker={t("studio.episodeN", { n: episode.episodeNo })}
      title={t("drama:workflow.title")}
      description={episode.title}
    >
      <div
        className="tab-row"
        role="tablist"
        aria-label={t("drama:workflow.title")}
        onKeyDown={moveByArrows}
      >
        {tabs.map(([id, label]) => (
          <button
            key={id}
            type="button"
            role="tab"
            aria-selected={sheet.tab === id}
            className={sheet.tab === id ? "is-active" : undefined}
            onClick={() => {
              sync?.closeConfirmation();
              update({ tab: id });
            }}
          >
            {t(label)}
          </button>
        ))}
      </div>
      <div className="production-body">
        {!sync || !state || !detail ? (
          state?.firstReadFailed ? (
            <ErrorState
              message={lineText(state.syncError ?? state.error ?? { key: "drama:common.netRetry" })}
              onRetry={() => void sync?.readEpisode(true)}
              retryLabel={t("drama:common.retry")}
            />
          ) : (
            <LoadingState label={t("drama:common.generating")} />
          )
        ) : sheet.tab === "script" ? (
          <ScriptTab
            sync={sync}
            state={state}
            detail={detail}
            rewritePrice={rewritePrice}
            instruction={sheet.instruction}
            onInstruction={(instruction) => update({ instruction })}
          />
        ) : sheet.tab === "production" ? (
          <ProductionTab
            sync={sync}
            state={state}
            detail={detail}
            project={project}
            media={sheet.media}
            onMedia={changeMedia}
          />
        ) : (
          <FinalCutTab
            sync={sync}
            state={state}
            detail={detail}
            project={project}
            episode={episode}
            media={sheet.media}
            onMedia={changeMedia}
          />
        )}
      </div>
      <ReconnectingLine shown={state?.reconnecting ?? false} />
      {sync && state && <StatusBar sync={sync} state={state} onEditShot={editShot} />}
      {sync && state?.confirmation && detail && (
        <ConfirmationDialog
          sync={sync}
          state={state}
          detail={detail}
          project={project}
          episode={episode}
          instruction={sheet.instruction}
          media={sheet.media}
          onMedia={changeMedia}
        />
      )}
    </Dialog>
  );
}
