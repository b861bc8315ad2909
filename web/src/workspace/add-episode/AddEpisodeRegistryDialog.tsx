import { useLayoutEffect, useRef } from "react";
import { payablePrice, videoPricePerShot } from "../../api";
import {
  type RegistryDialogProps,
  useShellPrices,
  useShellSelection,
  useShellSession,
} from "../../ui";
import { AddEpisodeDialog } from "./AddEpisodeDialog";

/** The add-episode dialog of the selected project, priced from the catalogue. */
export default function AddEpisodeRegistryDialog({ open, onClose }: RegistryDialogProps) {
  const session = useShellSession();
  const selection = useShellSelection();
  const prices = useShellPrices();
  const latest = useRef({ session, selection });
  useLayoutEffect(() => {
    latest.current = { session, selection };
  });
  const project = selection.project;
  const catalog = prices?.prices;

  // The new episode is selected only while the user still looks at the same project and session.
  const onAdded = async (episodeId: number) => {
    const started = latest.current;
    const selected = started.selection.project;
    if (selected?.remoteId == null) return;
    await started.session.refreshProject(selected.remoteId);
    const now = latest.current;
    if (
      now.session.sessionGeneration === started.session.sessionGeneration &&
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
      onError={session.onError}
      onRequireAIConsent={session.onRequireAIConsent}
    />
  );
}
