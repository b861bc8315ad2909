import { useShellHost, type RegistryDialogProps } from "../ui";
import { ConnectionSheet } from "./ConnectionSheet";

/** The connection sheet as the registry opens it: the rest comes from the root's host. */
export default function ConnectionSheetDialog({ open, onClose }: RegistryDialogProps) {
  const host = useShellHost();
  return (
    <ConnectionSheet
      open={open}
      onClose={onClose}
      connected={host.connected}
      appInfo={host.appInfo}
      {...host.signIn}
      updateSettings={host.updateSettings}
    />
  );
}
