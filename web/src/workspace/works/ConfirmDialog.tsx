import { useTranslation } from "react-i18next";
import { Button, Dialog } from "../../ui";

export interface ConfirmDialogProps {
  title: string;
  body: string;
  confirmLabel: string;
  /** The action runs: nothing closes the question and its buttons wait. */
  busy: boolean;
  error: string | null;
  onConfirm: () => void;
  onClose: () => void;
}

/** A question before something that cannot be taken back here. */
export function ConfirmDialog(props: ConfirmDialogProps) {
  const { t } = useTranslation();
  const close = () => {
    if (!props.busy) props.onClose();
  };
  return (
    <Dialog
      open
      onClose={close}
      closeOnBackdrop={!props.busy}
      layer="cast-delete"
      className="modal-dialog works-confirm"
      title={props.title}
    >
      <p className="works-confirm-body">{props.body}</p>
      {props.error && (
        <p className="works-alert" role="alert">
          {props.error}
        </p>
      )}
      <div className="works-confirm-actions">
        <Button disabled={props.busy} onClick={close}>
          {t("drama:common.cancel")}
        </Button>
        <Button variant="primary" busy={props.busy} onClick={props.onConfirm}>
          {props.confirmLabel}
        </Button>
      </div>
    </Dialog>
  );
}
