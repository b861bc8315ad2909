import { useEffect, useRef } from "react";
import { useDisplayFormat } from "../../i18n";
import { Button, ReconnectingLine, httpsUrl } from "../../ui";
import type { ClipForm } from "./useClipForm";

/** The clip being made, the finished video with saving, or the failure with a way back. */
export function ClipResult({ form, onOpenAccount }: { form: ClipForm; onOpenAccount: () => void }) {
  const { t, task, host, busy } = form;
  const { percent } = useDisplayFormat();
  const player = useRef<HTMLVideoElement>(null);
  const muted = host.muted;
  useEffect(() => {
    if (player.current) player.current.muted = muted;
  }, [muted]);
  if (!task) return null;
  const video = task.status === 2 ? httpsUrl(task.resultUrl) : null;
  const failed = task.status === -1;
  const progress = Math.min(100, Math.max(0, Number(task.progress) || 0));
  return (
    <div className="clip-result">
      {video ? (
        <video
          ref={player}
          className="clip-result-video"
          src={video}
          poster={httpsUrl(task.thumbnailUrl) ?? undefined}
          autoPlay
          loop
          controls
          playsInline
          muted={muted}
          onVolumeChange={(event) => {
            const element = event.currentTarget;
            const silent = element.muted || element.volume === 0;
            if (silent !== muted) host.onMutedChange(silent);
          }}
        />
      ) : failed ? (
        <div className="clip-result-state is-failed" role="alert">
          <h3>{t("drama:clip.failedRefundedTitle")}</h3>
          <p>{String(task.errorMessage ?? "").trim() || t("drama:clip.failed")}</p>
        </div>
      ) : (
        <div className="clip-result-state" role="status" aria-live="polite">
          <span className="loading-spinner" aria-hidden="true" />
          <h3>{t("drama:clip.genTitle")}</h3>
          <p>{t("drama:clip.genLeaveHint")}</p>
          <div className="clip-progress" aria-hidden="true">
            <span style={{ width: `${progress}%` }} />
          </div>
          <strong className="clip-progress-value">{percent(progress)}</strong>
        </div>
      )}
      <ReconnectingLine shown={form.reconnecting} />
      {form.error && (
        <p className="clip-error" role="alert">
          {form.error}
        </p>
      )}
      <p className="clip-hint">{t("desktop:works.historyLocation")}</p>
      <div className="clip-result-actions">
        <Button onClick={form.requestClose} disabled={busy !== ""}>
          {t("desktop:works.openClips")}
        </Button>
        {failed && <Button onClick={form.backToForm}>{t("drama:clip.again")}</Button>}
        {video && (
          <>
            <Button
              variant="primary"
              icon="export"
              busy={busy === "download"}
              busyLabel={t("drama:clip.sharePreparing")}
              disabled={busy !== ""}
              onClick={() => void form.save()}
            >
              {t("drama:clip.save")}
            </Button>
            {form.cannotPayAnother ? (
              <>
                <Button onClick={form.makeAnother} disabled={busy !== ""}>
                  {t("drama:clip.again")}
                </Button>
                <Button onClick={onOpenAccount}>{t("drama:clip.againNeedCredits")}</Button>
              </>
            ) : (
              <Button onClick={form.makeAnother} disabled={busy !== ""}>
                {form.character
                  ? t("drama:clip.againWith", { name: form.character.name })
                  : t("drama:clip.again")}
              </Button>
            )}
          </>
        )}
      </div>
    </div>
  );
}
