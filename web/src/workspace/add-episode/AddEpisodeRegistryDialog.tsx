import { useLayoutEffect, useRef } from "react";
import { payablePrice, videoPricePerShot } from "../../api";
import { useShellHost, type RegistryDialogProps } from "../../ui";
import { AddEpisodeDialog } from "./AddEpisodeDialog";

/** The add-episode dialog of the selected project, priced from the catalogue. */
export default function AddEpisodeRegistryDialog({ open, onClose }: RegistryDialogProps) {
  const host = useShellHost();
  const latest = useRef(host);
  useLayoutEffect(() => {
    latest.current = host;
  });
  const project = host.selection.project;
  const catalog = host.prices?.prices;

  // The new episode is selected only while the user still looks at the same project and session.
  const onAdded = async (episodeId: number) => {
    const started = latest.current;
    const selected = started.selection.project;
    if (selected?.remoteId == null) return;
    await started.refreshProject(selected.remoteId);
    const now = latest.current;
    if (
      now.sessionGeneration === started.sessionGeneration &&
      now.selection.project?.id === selected.id &&
      now.selection.episode?.id === started.selection.episode?.id
    ) {
      now.selection.selectEpisode(`cloud-episode-${episodeId}`);
    }
  };

  return (
    <AddEpisodeDialog
      open={open}
      project={project}
      scriptPrice={payablePrice(catalog?.actions.script)}
      boardImagePrice={payablePrice(catalog?.actions.boardImage)}
      videoPricePerShot={videoPricePerShot(catalog, project ?? undefined)}
      onAdded={onAdded}
      onClose={onClose}
      onError={host.onError}
      onRequireAIConsent={host.onRequireAIConsent}
    />
  );
}
