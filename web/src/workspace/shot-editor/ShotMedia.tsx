import { useState } from "react";
import { useTranslation } from "react-i18next";
import {
  postStoryboardImage,
  postStoryboardVideo,
  uploadStoryboardImage,
  type WorkspaceEpisode,
  type WorkspaceProject,
  type WorkspaceShot,
} from "../../api";
import { Button, useShellSession } from "../../ui";
import {
  hasImage,
  hasVideo,
  isLockedByVideo,
  isShotPending,
  mediaFailureOf,
  videoRequestBody,
} from "./shotRules";
import type { ShotAction } from "./useShotAction";

type Media = "image" | "image-hd" | "video";
const INSTRUCTION_LIMIT = 500;

export interface ShotMediaProps {
  project: WorkspaceProject;
  episode: WorkspaceEpisode;
  shot: WorkspaceShot;
  boardImagePrice: number | undefined;
  boardImageHdPrice: number | undefined;
  videoPrice: number | undefined;
  action: ShotAction;
  onChanged: () => Promise<void>;
}

/** Drawing, uploading and filming the shot, each priced and confirmed first. */
export function ShotMedia(props: ShotMediaProps) {
  const { project, episode, shot, action, onChanged } = props;
  const { t } = useTranslation();
  const session = useShellSession();
  const [instruction, setInstruction] = useState("");
  const [confirming, setConfirming] = useState<Media | null>(null);
  const [photoConsent, setPhotoConsent] = useState(false);
  const busy = action.busy !== "";
  const pending = isShotPending(shot);
  const locked = isLockedByVideo(shot, episode);
  const priceOf = (media: Media) =>
    media === "image"
      ? props.boardImagePrice
      : media === "image-hd"
        ? props.boardImageHdPrice
        : props.videoPrice;
  const priceText = (price: number | undefined) =>
    price === undefined
      ? t("showcase:cast.priceUnavailable")
      : t("drama:common.creditsCount", { count: price });

  const failed = (error: unknown, live: () => boolean) => {
    if (!live()) return;
    const failure = mediaFailureOf(error);
    if (failure.kind === "busy") {
      action.setNotice({ key: "drama:errors.busy" });
      void onChanged();
      return;
    }
    action.setError(failure.key ? { key: failure.key } : { text: failure.text ?? "" });
    session.onError(error);
  };

  const choose = (media: Media) => {
    if (busy) return;
    if (priceOf(media) === undefined) action.setError({ key: "showcase:cast.priceUnavailable" });
    else if (media === "video" && !hasImage(shot))
      action.setError({ key: "drama:errors.needBoardImage" });
    else setConfirming(media);
  };

  const confirm = (media: Media) =>
    action.run(media, async (live) => {
      if (!(await session.onRequireAIConsent()) || !live() || shot.remoteId === undefined) return;
      try {
        if (media === "video") {
          if (!hasImage(shot)) return;
          await postStoryboardVideo(shot.remoteId, videoRequestBody(shot, project));
          if (!live()) return;
          action.setNotice({ key: "drama:common.generating" });
        } else {
          const regenerate = hasImage(shot);
          await postStoryboardImage(shot.remoteId, {
            hd: media === "image-hd",
            prompt: instruction,
            regenerate,
          });
          if (!live()) return;
          action.setNotice({
            key: regenerate ? "drama:gallery.redrawStarted" : "drama:gallery.drawStarted",
          });
        }
        setConfirming(null);
        // Busy until the re-read is over: a second press before it would pay twice.
        await onChanged();
      } catch (error) {
        if (live()) setConfirming(null);
        failed(error, live);
      }
    });

  const upload = () =>
    action.run("upload", async (live) => {
      setPhotoConsent(false);
      if (shot.remoteId === undefined) return;
      try {
        const uploaded = await uploadStoryboardImage(shot.remoteId);
        if (!uploaded || !live()) return;
        action.setNotice({ text: `${t("drama:workshop.uploadedBadge")} · ${uploaded.fileName}` });
        await onChanged();
      } catch (error) {
        failed(error, live);
      }
    });

  const imageTitle = hasImage(shot) ? "drama:gallery.redrawTitle" : "drama:gallery.drawTitle";
  const confirmLine =
    confirming === "video"
      ? `${shot.title} · ${project.videoResolution || "—"} · ${t("common.seconds", { seconds: shot.durationSec || 5 })}`
      : instruction.trim()
        ? `${shot.title} · ${instruction.trim()}`
        : shot.title;
  const buttons: [Media, string, boolean][] = [
    ["image", hasImage(shot) ? "drama:gallery.redraw" : "drama:gallery.draw", locked],
    ["image-hd", "drama:workshop.upgradeHD", locked],
    [
      "video",
      hasVideo(shot) ? "drama:player.regenerateVideo" : "drama:player.generateVideo",
      !hasImage(shot),
    ],
  ];

  return (
    <section className="shot-editor-media">
      <label className="field">
        <span className="field-label">{t(imageTitle)}</span>
        <textarea
          value={instruction}
          maxLength={INSTRUCTION_LIMIT}
          rows={2}
          disabled={pending || locked}
          placeholder={t(
            hasImage(shot) ? "drama:gallery.redrawPlaceholder" : "drama:gallery.drawPlaceholder",
          )}
          onChange={(event) => setInstruction(event.target.value)}
        />
      </label>
      {locked && <p className="warning-notice">{t("drama:gallery.lockedByVideo")}</p>}
      <div className="shot-editor-media-buttons">
        {buttons.map(([media, label, blocked]) => (
          <Button
            key={media}
            disabled={busy || pending || blocked || priceOf(media) === undefined}
            busy={action.busy === media}
            busyLabel={t("drama:common.generating")}
            onClick={() => choose(media)}
          >
            <span>{t(label)}</span>
            <small>{priceText(priceOf(media))}</small>
          </Button>
        ))}
        <Button
          disabled={busy || pending}
          busy={action.busy === "upload"}
          busyLabel={t("showcase:cast.ctaUploading")}
          onClick={() => setPhotoConsent(true)}
        >
          <span>{t("drama:workshop.uploadMine")}</span>
          <small>{t("drama:workflow.budgetFree")}</small>
        </Button>
      </div>
      {confirming && (
        <div
          className="shot-editor-confirmation"
          role="alertdialog"
          aria-modal="true"
          aria-label={t(buttons.find(([m]) => m === confirming)![1])}
        >
          <h3>{t(buttons.find(([m]) => m === confirming)![1])}</h3>
          <p>{confirmLine}</p>
          <p>
            <strong>{priceText(priceOf(confirming))}</strong>
          </p>
          <p className="notice">{t("drama:clip.costNote")}</p>
          <div className="action-row">
            <Button autoFocus disabled={busy} onClick={() => setConfirming(null)}>
              {t("drama:common.cancel")}
            </Button>
            <Button
              variant="primary"
              busy={busy}
              busyLabel={t("drama:common.generating")}
              onClick={() => void confirm(confirming)}
            >
              {t("drama:common.confirm")}
            </Button>
          </div>
        </div>
      )}
      {photoConsent && (
        <div
          className="shot-editor-confirmation"
          role="alertdialog"
          aria-modal="true"
          aria-label={t("drama:clip.photoConsentTitle")}
        >
          <h3>{t("drama:clip.photoConsentTitle")}</h3>
          <p>{t("drama:clip.photoConsentBody")}</p>
          <div className="action-row">
            <Button autoFocus onClick={() => setPhotoConsent(false)}>
              {t("drama:common.cancel")}
            </Button>
            <Button variant="primary" onClick={() => void upload()}>
              {t("drama:clip.photoConsentAgree")}
            </Button>
          </div>
        </div>
      )}
    </section>
  );
}
