import { useTranslation } from "react-i18next";
import { payablePrice, shotVideoPrice } from "../../api";
import { Dialog, type RegistryDialogProps, useShellPrices, useShellSelection } from "../../ui";
import { ShotEditorBody } from "./ShotEditorBody";
import { useShotAction } from "./useShotAction";
import "./shotEditor.css";

/** One shot of the episode: its direction and dialogue, frame, video and versions. */
export default function ShotEditor({ open, onClose }: RegistryDialogProps) {
  const { t } = useTranslation();
  const selection = useShellSelection();
  const prices = useShellPrices();
  const { project, episode, shotId } = selection;
  const shot = episode?.shots.find((candidate) => candidate.id === shotId) ?? null;
  // Held here: the dialog refuses to close while any of the body's actions runs.
  const action = useShotAction(shot?.id ?? null);
  const busy = action.busy !== "";
  if (!open || !project || !episode || !shot) return null;
  const catalog = prices?.prices;
  return (
    <Dialog
      open={open}
      onClose={() => !busy && onClose()}
      closeOnBackdrop={!busy}
      layer="shot-editor"
      className="modal-dialog shot-editor"
      kicker={t("studio.sceneBoard")}
      title={t("inspector.shotN", { n: String(shot.boardNo).padStart(2, "0") })}
      description={shot.title}
    >
      <ShotEditorBody
        key={shot.id}
        project={project}
        episode={episode}
        shot={shot}
        boardImagePrice={payablePrice(catalog?.actions.boardImage)}
        boardImageHdPrice={payablePrice(catalog?.actions.boardImageHq)}
        videoPrice={shotVideoPrice(catalog, project, shot)}
        action={action}
      />
    </Dialog>
  );
}
