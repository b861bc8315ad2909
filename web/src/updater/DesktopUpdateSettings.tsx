import { useId, useState } from "react";
import { AddressFallback } from "../ui/AddressFallback";
import { downloadPageUrl, openDownloadPage } from "./downloadPage";
import { useDesktopUpdate } from "./useDesktopUpdate";
import { isBusyUpdatePhase, updaterMessageKey, useUpdaterCopy } from "./updaterCopy";

/** The updater's block in the connection sheet and the account centre's settings. */
export function DesktopUpdateSettings() {
  const { state, controller } = useDesktopUpdate();
  const { copy } = useUpdaterCopy();
  const headingId = useId();
  const [openFailed, setOpenFailed] = useState(false);
  const { phase, status, update, error } = state;
  const message = updaterMessageKey(state);
  const busy = isBusyUpdatePhase(phase);

  const openPage = async () => {
    setOpenFailed(false);
    try {
      await openDownloadPage();
    } catch {
      setOpenFailed(true);
    }
  };

  return (
    <section className="updater-settings" aria-labelledby={headingId}>
      <h3 id={headingId}>{copy("title")}</h3>
      {status?.currentVersion ? (
        <p className="updater-muted">
          {copy("currentVersion", { version: status.currentVersion })}
        </p>
      ) : null}
      {message && <p role={error ? "alert" : "status"}>{copy(message)}</p>}
      {openFailed && <AddressFallback address={downloadPageUrl()} />}
      <div className="updater-actions">
        {phase !== "disabled" &&
          (update ? (
            <button type="button" disabled={busy} onClick={() => controller.show()}>
              {copy("view")}
            </button>
          ) : (
            <button type="button" disabled={busy} onClick={() => void controller.check(true)}>
              {copy(phase === "checking" ? "checking" : "check")}
            </button>
          ))}
        {phase === "disabled" && status?.channel === "direct" && (
          <button type="button" onClick={() => void openPage()}>
            {copy("downloadPage")}
          </button>
        )}
      </div>
    </section>
  );
}
