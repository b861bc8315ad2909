import { useDesktopUpdate } from "./useDesktopUpdate";
import { formatMegabytes, formatRemainingTime, formatSpeed, useUpdaterCopy } from "./updaterCopy";

/** The download's bar, sizes and speed while downloading; an open bar while verifying. */
export function DesktopUpdateProgress() {
  const { state } = useDesktopUpdate();
  const { copy, locale } = useUpdaterCopy();
  const { phase, progress } = state;

  if (phase === "verifying") {
    return (
      <div className="updater-progress">
        <progress aria-label={copy("verifying")} />
      </div>
    );
  }
  if (phase !== "downloading") return null;

  const downloaded = progress?.downloaded ?? 0;
  const total = progress?.total ?? null;
  const retrying = progress?.phase === "retrying";
  const speed = progress?.bytesPerSecond ?? null;
  const remaining = progress?.remainingSeconds ?? null;
  return (
    <div className="updater-progress">
      {total !== null ? (
        <progress
          aria-label={copy("downloading")}
          value={Math.min(downloaded, total)}
          max={total}
        />
      ) : (
        <progress aria-label={copy("downloading")} />
      )}
      <p>
        {total !== null
          ? copy("progress", {
              downloaded: formatMegabytes(downloaded, locale),
              total: formatMegabytes(total, locale),
            })
          : copy("progressUnknown", { downloaded: formatMegabytes(downloaded, locale) })}
      </p>
      {!retrying && (
        <p className="updater-muted">
          {speed !== null ? formatSpeed(speed, locale, copy) : copy("estimating")}
          {remaining !== null &&
            ` · ${copy("remaining", { time: formatRemainingTime(remaining, locale) })}`}
        </p>
      )}
    </div>
  );
}
