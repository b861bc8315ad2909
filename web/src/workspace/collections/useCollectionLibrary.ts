import { useCallback, useEffect, useLayoutEffect, useMemo, useRef, useState } from "react";
import {
  deleteCollection,
  getCollection,
  getCollections,
  patchCollection,
  postCollections,
  projectFromCloud,
} from "../../api";
import type { WorkspaceProject } from "../../api/models";
import type { Collection } from "../../api/types";
import {
  useRestartBlocker,
  useServiceMutation,
  useServiceRead,
  type CollectionLibraryProps,
} from "../../ui";
import {
  cloudProjectsOf,
  collectionsWith,
  collectionsWithout,
  editedDefaults,
  firstCollection,
  styleNoteOf,
} from "./rules";

export type EditorMode = "create" | "edit";
export type RunningAction = "save" | "delete";

const noProjects: WorkspaceProject[] = [];

/** One action: its request and what follows a current answer. */
interface ActionStep {
  kind: RunningAction;
  send: () => Promise<unknown>;
  after: (value: unknown) => unknown;
}

/** Hands each new failure to `report` once, however often the screen draws. */
function useReportFailure(failure: unknown, report: (error: unknown) => void) {
  const latest = useRef(report);
  useLayoutEffect(() => {
    latest.current = report;
  });
  useEffect(() => {
    if (failure) latest.current(failure);
  }, [failure]);
}

/** The library's own list, for a caller that keeps none: read per session, changed in place. */
function useOwnCollections(enabled: boolean, onError: (error: unknown) => void) {
  const read = useServiceRead(["collections"], getCollections, {
    enabled,
    onUnauthorized: onError,
  });
  const base = read.data;
  const [edited, setEdited] = useState<{ base: Collection[] | undefined; list: Collection[] }>({
    base: undefined,
    list: [],
  });
  const list = edited.base === base && base !== undefined ? edited.list : (base ?? []);
  const setList = useCallback(
    (next: Collection[] | ((current: Collection[]) => Collection[])) =>
      setEdited((previous) => {
        const current = previous.base === base && base !== undefined ? previous.list : (base ?? []);
        return { base, list: typeof next === "function" ? next(current) : next };
      }),
    [base],
  );
  useReportFailure(read.error, onError);
  return { list, setList, loading: enabled && read.loading, error: read.error };
}

/**
 * The collection library's state: the list (the caller's or its own), the selected collection
 * with its projects, the editor and the one action that may run at a time.
 */
export function useCollectionLibrary(props: CollectionLibraryProps) {
  const { connected, onError } = props;
  const callerKeepsList = props.collections !== undefined;
  const own = useOwnCollections(connected && !callerKeepsList, onError);
  const list = props.collections ?? own.list;
  const setList = props.onCollectionsChange ?? own.setList;
  const listLoading = callerKeepsList ? (props.collectionsLoading ?? false) : own.loading;

  const [selectedId, setSelectedId] = useState<number | null>(null);
  const [editor, setEditor] = useState<EditorMode | null>(null);
  const [name, setName] = useState("");
  const [styleNote, setStyleNote] = useState("");
  const [armed, setArmed] = useState(false);
  const [failure, setFailure] = useState<unknown>(null);

  // Signing out leaves nothing of the old session selected or open.
  const [wasConnected, setWasConnected] = useState(connected);
  if (wasConnected !== connected) {
    setWasConnected(connected);
    setSelectedId(null);
    setEditor(null);
    setArmed(false);
    setFailure(null);
  }

  // Keyed by the selected id: an answer for a collection no longer selected is dropped, and a
  // failed read of one collection never shows another's projects.
  const detail = useServiceRead(
    ["collection", selectedId],
    () => getCollection(selectedId as number),
    { enabled: connected && selectedId !== null, onUnauthorized: onError },
  );
  useReportFailure(detail.error, onError);

  const answered = detail.data?.collection;
  useEffect(() => {
    if (typeof answered?.id === "number") setList((current) => collectionsWith(current, answered));
  }, [answered, setList]);

  const projects = useMemo(
    () => (detail.data ? cloudProjectsOf(detail.data.projects).map(projectFromCloud) : noProjects),
    [detail.data],
  );

  const selected =
    selectedId === null
      ? null
      : (list.find((collection) => collection.id === selectedId) ??
        (answered?.id === selectedId ? answered : null));

  // One action at a time; what follows its answer (the list, the selection, the cloud re-read)
  // runs inside it, so the screen stays busy until all of it is over.
  const mutation = useServiceMutation(
    ["collections", "action"],
    (step: ActionStep) => step.send(),
    { onUnauthorized: onError, then: (value, step) => step.after(value) },
  );
  const action = mutation.running?.[0].kind ?? null;
  useRestartBlocker(editor !== null || action !== null);

  const select = (id: number | null) => {
    setSelectedId(id);
    setEditor(null);
    setArmed(false);
    setFailure(null);
  };

  const openEditor = (mode: EditorMode) => {
    setEditor(mode);
    setName(mode === "edit" && selected ? selected.title : "");
    setStyleNote(mode === "edit" && selected ? styleNoteOf(selected) : "");
    setArmed(false);
    setFailure(null);
  };

  /** Sends one action and its follow-up; a failure is reported and shown. */
  async function run<T>(kind: RunningAction, send: () => Promise<T>, after: (value: T) => unknown) {
    setFailure(null);
    const outcome = await mutation.run({ kind, send, after: (value) => after(value as T) });
    if (outcome.status !== "failed") return;
    onError(outcome.error);
    setFailure(outcome.error);
  }

  const canSubmit = action === null && name.trim() !== "";

  const save = async () => {
    if (!canSubmit || editor === null || (editor === "edit" && !selected)) return;
    const note = styleNote.trim();
    const target = editor === "edit" ? selected : null;
    if (!target) {
      await run(
        "save",
        () => postCollections(name, note ? { stylePrompt: note } : undefined),
        (created) => {
          setList((current) => firstCollection(current, created));
          select(created.id);
        },
      );
      return;
    }
    await run(
      "save",
      () => patchCollection(target.id, { defaults: editedDefaults(target, note), title: name }),
      (changed) => {
        setList((current) => collectionsWith(current, changed));
        setEditor(null);
      },
    );
  };

  const pressDelete = async () => {
    if (!selected) return;
    if (!armed || action !== null) {
      setArmed(true);
      return;
    }
    const id = selected.id;
    await run(
      "delete",
      () => deleteCollection(id),
      () => {
        setList((current) => collectionsWithout(current, id));
        select(null);
        // Its projects are outside any collection now.
        return props.onCloudChanged();
      },
    );
  };

  return {
    list,
    listLoading,
    listFailure: callerKeepsList ? null : own.error,
    selected,
    projects,
    detailLoading: detail.loading,
    detailFailure: detail.error,
    editor,
    name,
    setName,
    styleNote,
    setStyleNote,
    action,
    armed,
    failure,
    canSubmit,
    select,
    openEditor,
    closeEditor: () => setEditor(null),
    save,
    pressDelete,
  };
}

export type CollectionLibraryState = ReturnType<typeof useCollectionLibrary>;
