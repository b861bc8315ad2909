import { useTranslation } from "react-i18next";
import type { CloudStoryboard } from "../../api";
import { referencedStoryboards } from "./episodeRules";
import type { SheetState } from "./sheetState";
import { useLineText } from "./lineText";
import type { ProductionSync } from "./productionSync";

export interface StatusBarProps {
  sync: ProductionSync;
  state: SheetState;
  onEditShot: (board: CloudStoryboard) => void;
}

/** The sheet's one status line: the error, else the sync error, else how the work goes. */
export function StatusBar({ sync, state, onEditShot }: StatusBarProps) {
  const { t } = useTranslation();
  const lineText = useLineText();
  const line = state.error ?? state.syncError ?? state.success;
  if (!line) return <div className="production-status" role="status" aria-live="polite" />;
  const isError = line !== state.success;
  const text = lineText(line);
  const quiet = !state.busy && !state.running;
  const shots =
    state.error && state.detail && quiet && sync.isActive
      ? referencedStoryboards(text, state.detail)
      : [];
  return (
    <div
      className={isError ? "production-status is-error" : "production-status"}
      role={isError ? "alert" : "status"}
      aria-live="polite"
    >
      <span>{text}</span>
      {!state.error && state.syncError && (
        <button
          type="button"
          className="link-button"
          disabled={Boolean(state.busy)}
          onClick={() => {
            void sync.readEpisode();
            sync.notifyParent();
          }}
        >
          {t("productionStatus.checkStatus")}
        </button>
      )}
      {shots.map((board) => (
        <button
          key={board.id}
          type="button"
          className="link-button"
          title={t("feedback.editShotHint")}
          onClick={() => onEditShot(board)}
        >
          {t("feedback.editShot", { number: board.boardNo })}
        </button>
      ))}
    </div>
  );
}
