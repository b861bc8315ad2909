import { useTranslation } from "react-i18next";
import { Dialog, type RegistryDialogProps } from "../ui";

/** A work dialog that this version does not have yet: says so and closes. */
export default function PendingDialog({ open, onClose }: RegistryDialogProps) {
  const { t } = useTranslation();
  return (
    <Dialog
      open={open}
      onClose={onClose}
      title={t("shellPending.title")}
      description={t("shellPending.body")}
    />
  );
}
