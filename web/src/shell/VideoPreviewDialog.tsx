import { type Preview, type RegistryDialogProps, useShellMedia } from "../ui";
import { VideoPreview } from "./VideoPreview";

/** The one video player, opened with the video to play. */
export default function VideoPreviewDialog({ open, onClose, args }: RegistryDialogProps<Preview>) {
  const { muted, onMutedChange } = useShellMedia();
  return (
    <VideoPreview
      url={open ? args?.url : null}
      title={args?.title ?? ""}
      subtitleVtt={args?.subtitleVtt}
      muted={muted}
      onMutedChange={onMutedChange}
      onClose={onClose}
    />
  );
}
