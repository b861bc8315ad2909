import type { ComponentType } from "react";
import type { AnyDialogRow, RegistryDialogProps } from "../ui";
import type { useDialogStack } from "./dialogStack";

interface Props {
  row: AnyDialogRow;
  dialogs: ReturnType<typeof useDialogStack>;
}

/** One registry dialog, handed the arguments it was opened with. */
export function RegistryDialog({ row, dialogs }: Props) {
  // The stack holds under each id only what the typed `openDialog` let in for that id's row.
  const Screen = row.component as ComponentType<RegistryDialogProps<unknown>>;
  return (
    <Screen
      key={row.keepsState ? row.id : `${row.id}-${dialogs.openingOf(row.id)}`}
      open={dialogs.isOpen(row.id)}
      onClose={() => dialogs.closeDialogs(row.id)}
      args={dialogs.argsOf(row.id)}
    />
  );
}
