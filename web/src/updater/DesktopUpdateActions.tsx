import { useDesktopUpdate } from "./useDesktopUpdate";
import { isBusyUpdatePhase, useUpdaterCopy } from "./updaterCopy";

/** The notice's buttons: the next step the state offers, and Later or Close. */
export function DesktopUpdateActions() {
  const { state, controller, prepareForRestart } = useDesktopUpdate();
  const { copy } = useUpdaterCopy();
  const { phase, retry, update } = state;
  const canDownload = phase === "available" || (phase === "error" && retry === "download");
  const canInstall = phase === "downloaded" || (phase === "error" && retry === "install");
  const canRetryCheck = phase === "error" && retry === "check";

  return (
    <div className="updater-actions">
      {canDownload && (
        <button
          type="button"
          className="updater-primary"
          onClick={() => void controller.download()}
        >
          {copy("download")}
        </button>
      )}
      {canInstall && (
        <button
          type="button"
          className="updater-primary"
          onClick={() => void controller.install(prepareForRestart)}
        >
          {copy("restart")}
        </button>
      )}
      {canRetryCheck && (
        <button
          type="button"
          className="updater-primary"
          onClick={() => void controller.check(true)}
        >
          {copy("retry")}
        </button>
      )}
      {!isBusyUpdatePhase(phase) && (
        <button type="button" onClick={() => controller.later()}>
          {copy(update ? "later" : "close")}
        </button>
      )}
    </div>
  );
}
