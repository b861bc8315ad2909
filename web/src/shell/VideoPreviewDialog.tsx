import { useShellHost, type Preview, type RegistryDialogProps } from "../ui";
import { VideoPreview } from "./VideoPreview";

/** The one video player, opened with the video to play. */
export default function VideoPreviewDialog({ open, onClose, args }: RegistryDialogProps<Preview>) {
  const { muted, onMutedChange } = useShellHost();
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
