import { useTranslation } from "react-i18next";
import { Dialog, type RegistryDialogProps, useShellOpeners } from "../../ui";
import { CreationPaths } from "./CreationPaths";

/** The three ways to start; the openers it calls close it. */
export default function CreationChooser({ open, onClose }: RegistryDialogProps) {
  const { t } = useTranslation();
  const { openDialog } = useShellOpeners();
  return (
    <Dialog
      open={open}
      onClose={onClose}
      layer="creation-chooser"
      backdropClassName="modal-backdrop chooser-path-backdrop"
      className="chooser-path-modal"
      kicker="SORVANTA CREATE"
      title={t("drama:home.creationEyebrow")}
      description={t("drama:home.creationHint")}
    >
      <CreationPaths
        onDirector={() => openDialog("creationForm")}
        onGuided={() => openDialog("creationForm", { guided: true })}
        onQuickClip={() => openDialog("quickClip")}
      />
    </Dialog>
  );
}
