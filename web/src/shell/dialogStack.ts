import { useCallback, useLayoutEffect, useMemo, useRef, useState } from "react";

/** The open dialogs by row id, each with the arguments it was opened with. */
export type OpenDialogs = Readonly<Record<string, { args?: unknown }>>;

interface Stack {
  open: OpenDialogs;
  /** How often each dialog was opened; kept after it closes, so a closing dialog stays as it is. */
  openings: Readonly<Record<string, number>>;
}

/**
 * Which dialogs of the root are open. Every change names what it closes, so an opener closes
 * the dialogs it replaces in the same step as it opens its own.
 */
export function useDialogStack() {
  const [{ open, openings }, setStack] = useState<Stack>({ open: {}, openings: {} });
  const current = useRef(open);
  useLayoutEffect(() => {
    current.current = open;
  });

  const openDialog = useCallback((id: string, args?: unknown, closing: readonly string[] = []) => {
    setStack((previous) => {
      const next = { ...previous.open };
      for (const other of closing) delete next[other];
      next[id] = { args };
      const opened = id in previous.open && !closing.includes(id);
      const openings = opened
        ? previous.openings
        : { ...previous.openings, [id]: (previous.openings[id] ?? 0) + 1 };
      return { open: next, openings };
    });
  }, []);

  const closeDialogs = useCallback((...ids: readonly string[]) => {
    setStack((previous) => {
      if (!ids.some((id) => id in previous.open)) return previous;
      const next = { ...previous.open };
      for (const id of ids) delete next[id];
      return { ...previous, open: next };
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
      /** Changes with each opening: a dialog drawn under it starts afresh every time. */
      openingOf: (id: string) => openings[id] ?? 0,
      openDialog,
      closeDialogs,
      anyOpen,
    }),
    [open, openings, openDialog, closeDialogs, anyOpen],
  );
}
