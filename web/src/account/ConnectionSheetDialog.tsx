import { type RegistryDialogProps, useShellSession } from "../ui";
import { ConnectionSheet } from "./ConnectionSheet";

/** The connection sheet as the registry opens it: the rest comes from the root's host. */
export default function ConnectionSheetDialog({ open, onClose }: RegistryDialogProps) {
  const session = useShellSession();
  return (
    <ConnectionSheet
      open={open}
      onClose={onClose}
      connected={session.connected}
      appInfo={session.appInfo}
      {...session.signIn}
      updateSettings={session.updateSettings}
    />
  );
}
