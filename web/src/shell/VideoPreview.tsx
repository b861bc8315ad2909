import {
  useEffect,
  useLayoutEffect,
  useRef,
  useState,
  type CSSProperties,
  type SyntheticEvent,
} from "react";
import { useTranslation } from "react-i18next";
import { Icon } from "../ui/Icon";
import { httpsUrl } from "../ui/safeUrl";

export type PreviewOrientation = "landscape" | "portrait" | "square";

export interface VideoPreviewProps {
  url: string | null | undefined;
  title: string;
  subtitleVtt?: string | null;
  muted: boolean;
  onMutedChange: (muted: boolean) => void;
  onClose: () => void;
}

export function orientationOf(width: number, height: number): PreviewOrientation {
  const ratio = height > 0 ? width / height : 16 / 9;
  if (ratio < 0.9) return "portrait";
  if (ratio <= 1.1) return "square";
  return "landscape";
}

type PresentationVideo = HTMLVideoElement & { webkitPresentationMode?: string };

function isPictureInPicture(video: HTMLVideoElement | null): boolean {
  if (!video) return false;
  if (document.pictureInPictureElement === video) return true;
  return (video as PresentationVideo).webkitPresentationMode === "picture-in-picture";
}

/** One object address per subtitle text, released when the text changes or the preview goes. */
function useSubtitleTrack(open: boolean, vtt: string | null | undefined): string | null {
  const [address, setAddress] = useState<string | null>(null);
  useEffect(() => {
    if (!open || !vtt || !vtt.trim()) {
      // eslint-disable-next-line react-hooks/set-state-in-effect -- the address lives as long as the effect that made it
      setAddress(null);
      return undefined;
    }
    const made = URL.createObjectURL(new Blob([vtt], { type: "text/vtt;charset=utf-8" }));
    setAddress(made);
    return () => URL.revokeObjectURL(made);
  }, [open, vtt]);
  return address;
}

export function VideoPreview({
  url,
  title,
  subtitleVtt,
  muted,
  onMutedChange,
  onClose,
}: VideoPreviewProps) {
  const { t } = useTranslation();
  const source = httpsUrl(url);
  const open = source !== null;
  const [orientation, setOrientation] = useState<PreviewOrientation>("landscape");
  const [pictureRatio, setPictureRatio] = useState<number | null>(null);
  const [subtitlesShown, setSubtitlesShown] = useState(true);
  const [detached, setDetached] = useState(false);
  const video = useRef<HTMLVideoElement>(null);
  const closeButton = useRef<HTMLButtonElement>(null);
  const track = useSubtitleTrack(open, subtitleVtt);

  // A new address or new subtitles start from the defaults.
  useLayoutEffect(() => {
    // eslint-disable-next-line react-hooks/set-state-in-effect -- reset before paint so the old layout never shows
    setOrientation("landscape");
    setPictureRatio(null);
    setSubtitlesShown(true);
    setDetached(false);
  }, [source, subtitleVtt]);

  // Focus goes back to where it was when the preview closes or changes its address.
  const opener = useRef<HTMLElement | null>(null);
  useEffect(() => {
    if (!open) return undefined;
    const previous = document.activeElement instanceof HTMLElement ? document.activeElement : null;
    opener.current = previous;
    return () => {
      if (previous && previous.isConnected) previous.focus();
    };
  }, [open, source]);

  // Put aside for picture-in-picture, the dialog is inert: the focus goes back to the page.
  useEffect(() => {
    if (!open) return;
    if (!detached) {
      closeButton.current?.focus();
      return;
    }
    const previous = opener.current;
    if (previous && previous.isConnected) previous.focus();
  }, [open, detached, source]);

  useEffect(() => {
    const element = video.current;
    const textTrack = element?.textTracks?.[0];
    if (textTrack) textTrack.mode = subtitlesShown ? "showing" : "hidden";
  }, [subtitlesShown, track]);

  const requestClose = () => {
    if (isPictureInPicture(video.current)) {
      setDetached(true);
      return;
    }
    onClose();
  };

  useEffect(() => {
    if (!open || detached) return undefined;
    const onKey = (event: KeyboardEvent) => {
      if (event.key !== "Escape") return;
      event.preventDefault();
      event.stopImmediatePropagation();
      requestClose();
    };
    window.addEventListener("keydown", onKey, true);
    return () => window.removeEventListener("keydown", onKey, true);
  });

  useEffect(() => {
    const element = video.current as PresentationVideo | null;
    if (!element) return undefined;
    const onLeave = () => setDetached(false);
    const onModeChange = () => {
      if (element.webkitPresentationMode !== "picture-in-picture") setDetached(false);
    };
    element.addEventListener("leavepictureinpicture", onLeave);
    element.addEventListener("webkitpresentationmodechanged", onModeChange);
    return () => {
      element.removeEventListener("leavepictureinpicture", onLeave);
      element.removeEventListener("webkitpresentationmodechanged", onModeChange);
    };
  }, [source]);

  if (!open) return null;

  const onMetadata = (event: SyntheticEvent<HTMLVideoElement>) => {
    const element = event.currentTarget;
    setOrientation(orientationOf(element.videoWidth, element.videoHeight));
    const ratio = element.videoWidth / element.videoHeight;
    setPictureRatio(Number.isFinite(ratio) && ratio > 0 ? ratio : null);
  };

  const onVolume = (event: SyntheticEvent<HTMLVideoElement>) => {
    const element = event.currentTarget;
    const silent = element.muted || element.volume === 0;
    if (silent !== muted) onMutedChange(silent);
  };

  return (
    <div
      className={
        detached
          ? "modal-backdrop video-preview-backdrop is-pip-detached"
          : "modal-backdrop video-preview-backdrop"
      }
      aria-hidden={detached ? true : undefined}
      inert={detached}
      onMouseDown={(event) => {
        if (event.target === event.currentTarget) requestClose();
      }}
    >
      <div
        className={`video-preview-modal is-${orientation}`}
        role="dialog"
        aria-modal={detached ? undefined : true}
        aria-label={title}
      >
        <header className="video-preview-header">
          <div>
            <p className="section-kicker">{t("studio.preview")}</p>
            <h2>{title}</h2>
          </div>
          <div className="video-preview-tools">
            {track && (
              <button
                type="button"
                className={
                  subtitlesShown
                    ? "icon-button video-preview-tool is-active"
                    : "icon-button video-preview-tool"
                }
                aria-pressed={subtitlesShown}
                aria-label={t("drama:common.subtitles")}
                onClick={() => setSubtitlesShown((shown) => !shown)}
              >
                <Icon name="captions" size={18} />
              </button>
            )}
            <button
              type="button"
              className={
                muted
                  ? "icon-button video-preview-tool"
                  : "icon-button video-preview-tool is-active"
              }
              aria-label={muted ? t("drama:common.muteOn") : t("drama:common.muteOff")}
              onClick={() => onMutedChange(!muted)}
            >
              <Icon name={muted ? "volume-off" : "volume"} size={18} />
            </button>
            <button
              ref={closeButton}
              type="button"
              className="icon-button"
              aria-label={t("common.close")}
              onClick={requestClose}
            >
              <Icon name="x" size={18} />
            </button>
          </div>
        </header>
        <div className="video-preview-stage">
          <video
            key={source}
            ref={video}
            src={source}
            autoPlay
            controls
            playsInline
            // The player is as large as the picture, so that subtitles are sized and wrapped
            // within the picture rather than across the letterbox around it.
            className={pictureRatio ? "video-preview-picture" : undefined}
            style={
              pictureRatio
                ? ({ "--picture-ratio": String(pictureRatio) } as CSSProperties)
                : undefined
            }
            muted={muted}
            onLoadedMetadata={onMetadata}
            onVolumeChange={onVolume}
          >
            {track && (
              <track
                default
                kind="subtitles"
                label={t("drama:common.subtitles")}
                src={track}
                onLoad={(event) => {
                  event.currentTarget.track.mode = subtitlesShown ? "showing" : "hidden";
                }}
              />
            )}
          </video>
        </div>
      </div>
    </div>
  );
}
