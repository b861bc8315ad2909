import { useCallback, useLayoutEffect, useMemo, useRef, useState } from "react";

/** The open dialogs by row id, each with the arguments it was opened with. */
export type OpenDialogs = Readonly<Record<string, { args?: unknown }>>;

/**
 * Which dialogs of the root are open. Every change names what it closes, so an opener closes
 * the dialogs it replaces in the same step as it opens its own.
 */
export function useDialogStack() {
  const [open, setOpen] = useState<OpenDialogs>({});
  const current = useRef(open);
  useLayoutEffect(() => {
    current.current = open;
  });

  const openDialog = useCallback((id: string, args?: unknown, closing: readonly string[] = []) => {
    setOpen((previous) => {
      const next = { ...previous };
      for (const other of closing) delete next[other];
      next[id] = { args };
      return next;
    });
  }, []);

  const closeDialogs = useCallback((...ids: readonly string[]) => {
    setOpen((previous) => {
      if (!ids.some((id) => id in previous)) return previous;
      const next = { ...previous };
      for (const id of ids) delete next[id];
      return next;
    });
  }, []);

  /** Read at the last render: what the user sees when an opener runs. */
  const anyOpen = useCallback(
    (ids: readonly string[]) => ids.some((id) => id in current.current),
    [],
  );

  return useMemo(
    () => ({
      open,
      isOpen: (id: string) => id in open,
      argsOf: (id: string) => open[id]?.args,
      openDialog,
      closeDialogs,
      anyOpen,
    }),
    [open, openDialog, closeDialogs, anyOpen],
  );
}
