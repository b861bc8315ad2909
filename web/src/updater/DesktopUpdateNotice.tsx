import { useId } from "react";
import { DesktopUpdateActions } from "./DesktopUpdateActions";
import { DesktopUpdateProgress } from "./DesktopUpdateProgress";
import { useDesktopUpdate } from "./useDesktopUpdate";
import { isBusyUpdatePhase, updaterMessageKey, useUpdaterCopy } from "./updaterCopy";

/** The floating notice over the page while an update needs the user's attention. */
export function DesktopUpdateNotice() {
  const { state } = useDesktopUpdate();
  const { copy } = useUpdaterCopy();
  const headingId = useId();
  const { phase, noticeVisible, update, status, error } = state;
  if (!noticeVisible || phase === "disabled" || phase === "idle") return null;

  const message = updaterMessageKey(state);
  return (
    <aside
      className="updater-notice"
      data-corner-notice=""
      role="dialog"
      aria-labelledby={headingId}
      aria-busy={isBusyUpdatePhase(phase)}
    >
      <h2 id={headingId}>
        {update ? copy("available", { version: update.version }) : copy("title")}
      </h2>
      {status?.currentVersion ? (
        <p className="updater-muted">
          {copy("currentVersion", { version: status.currentVersion })}
        </p>
      ) : null}
      {message && <p role={error ? "alert" : "status"}>{copy(message)}</p>}
      {update?.notes ? <p className="updater-notes">{update.notes}</p> : null}
      <DesktopUpdateProgress />
      <DesktopUpdateActions />
    </aside>
  );
}
