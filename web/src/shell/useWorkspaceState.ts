import { useCallback, useEffect, useRef, useState } from "react";
import { loadWorkspace, saveWorkspace, workspaceReducer, type WorkspaceAction } from "./workspace";

function localStore(): Storage | null {
  try {
    return window.localStorage;
  } catch {
    return null;
  }
}

const emptyStorage = { getItem: () => null } as unknown as Storage;

function initialWorkspaceState() {
  return loadWorkspace(localStore() ?? emptyStorage);
}

/**
 * The workspace (view, projects, selection), saved after every change. The newest state is kept
 * beside the rendered one, so that an action that changes nothing (an answer equal to what is
 * shown) is dropped before it schedules any render.
 */
export function useWorkspaceState() {
  const [workspace, setWorkspace] = useState(initialWorkspaceState);
  const newest = useRef(workspace);
  const dispatch = useCallback((action: WorkspaceAction) => {
    const next = workspaceReducer(newest.current, action);
    if (next === newest.current) return;
    newest.current = next;
    setWorkspace(next);
  }, []);

  useEffect(() => {
    const storage = localStore();
    if (!storage) return;
    try {
      saveWorkspace(storage, workspace);
    } catch {
      // Storage full or refused: the state stays in memory and the next change writes again.
    }
  }, [workspace]);

  /** Saves at once, failing when there is no storage (before a restart). */
  const saveNow = useCallback(() => {
    const storage = localStore();
    if (!storage) throw new Error("Web storage is not available.");
    saveWorkspace(storage, newest.current);
  }, []);

  return { workspace, dispatch, saveNow };
}
