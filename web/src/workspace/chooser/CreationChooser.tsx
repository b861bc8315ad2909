import { useTranslation } from "react-i18next";
import { Dialog, useShellHost, type RegistryDialogProps } from "../../ui";
import { CreationPaths } from "./CreationPaths";

/** The three ways to start; the openers it calls close it. */
export default function CreationChooser({ open, onClose }: RegistryDialogProps) {
  const { t } = useTranslation();
  const host = useShellHost();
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
        onDirector={() => host.openDialog("creationForm")}
        onGuided={() => host.openDialog("creationForm", { guided: true })}
        onQuickClip={() => host.openDialog("quickClip")}
      />
    </Dialog>
  );
}
