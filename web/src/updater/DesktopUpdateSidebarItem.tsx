import { useState } from "react";
import { AddressFallback } from "../ui/AddressFallback";
import { Dialog } from "../ui/Dialog";
import { Icon } from "../ui/Icon";
import { downloadPageUrl, openDownloadPage } from "./downloadPage";
import { useOptionalDesktopUpdate } from "./useDesktopUpdate";
import { isBusyUpdatePhase, useUpdaterCopy } from "./updaterCopy";

/** The rail entry: check, show an offered update, or open the download page. */
export function DesktopUpdateSidebarItem() {
  const updater = useOptionalDesktopUpdate();
  const { copy } = useUpdaterCopy();
  const [openFailed, setOpenFailed] = useState(false);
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
  const tooltip = update ? copy("available", { version: update.version }) : label;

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
        className="rail-item updater-sidebar-action"
        disabled={busy}
        title={tooltip}
        aria-label={tooltip}
        onClick={() => void onClick()}
      >
        <Icon name="refresh" size={18} />
        {update && <span className="updater-sidebar-dot" aria-hidden="true" />}
        <span>{label}</span>
      </button>
      {/* The narrow rail cannot hold the failure: it is said in a dialog, with the address. */}
      <Dialog open={openFailed} onClose={() => setOpenFailed(false)} title={label}>
        <AddressFallback address={downloadPageUrl()} />
      </Dialog>
    </>
  );
}
