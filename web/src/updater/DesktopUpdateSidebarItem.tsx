import { useId, useState } from "react";
import { Icon } from "../ui/Icon";
import { openDownloadPage } from "./downloadPage";
import { useOptionalDesktopUpdate } from "./useDesktopUpdate";
import { isBusyUpdatePhase, useUpdaterCopy } from "./updaterCopy";

/** The rail entry: check, show an offered update, or open the download page. */
export function DesktopUpdateSidebarItem() {
  const updater = useOptionalDesktopUpdate();
  const { copy } = useUpdaterCopy();
  const [openFailed, setOpenFailed] = useState(false);
  const errorId = useId();
  if (!updater || updater.state.status?.channel !== "direct") return null;

  const { state, controller } = updater;
  const { phase, update } = state;
  const busy = isBusyUpdatePhase(phase);
  const label =
    phase === "checking"
      ? copy("checking")
      : phase === "disabled"
        ? copy("sidebarDownloadPage")
        : update
          ? copy("sidebarAvailable")
          : copy("sidebarCheck");
  const tooltip = openFailed
    ? copy("failed")
    : update
      ? copy("available", { version: update.version })
      : label;

  const onClick = async () => {
    if (busy) return;
    setOpenFailed(false);
    if (phase === "disabled") {
      try {
        await openDownloadPage();
      } catch {
        setOpenFailed(true);
      }
    } else if (update) {
      controller.show();
    } else {
      await controller.check(true);
    }
  };

  return (
    <>
      <button
        type="button"
        className={`rail-item updater-sidebar-action${openFailed ? " is-error" : ""}`}
        disabled={busy}
        title={tooltip}
        aria-label={tooltip}
        aria-describedby={openFailed ? errorId : undefined}
        onClick={() => void onClick()}
      >
        <Icon name="refresh" size={18} />
        {update && <span className="updater-sidebar-dot" aria-hidden="true" />}
        <span>{label}</span>
      </button>
      {openFailed && (
        <p id={errorId} role="alert" className="updater-sidebar-error">
          {copy("failed")}
        </p>
      )}
    </>
  );
}
