import { useCallback, useEffect, useState, type SetStateAction } from "react";
import { getCollections, getRecentlyDeleted } from "../../api";
import type { Collection, DeletedProjectEntry } from "../../api/types";
import { useServiceRead, useShellSession } from "../../ui";

export interface CollectionsList {
  collections: Collection[];
  loading: boolean;
  error: boolean;
  setCollections: (update: SetStateAction<Collection[]>) => void;
}

/** The list the collections tab shows: the last answer, changed in place by the tab. */
interface KeptList {
  answer: Collection[] | undefined;
  list: Collection[];
}

/**
 * The account's collections, owned by the works view and handed to the collections tab: read when
 * signed in and on every refresh, emptied when signed out. A refresh or a failed read keeps the
 * last list.
 */
export function useCollectionsList(refreshTick: number): CollectionsList {
  const { connected, onError } = useShellSession();
  const read = useServiceRead(["works-collections", refreshTick], getCollections, {
    enabled: connected,
  });
  const [kept, setKept] = useState<KeptList>({ answer: undefined, list: [] });
  if (read.data !== undefined && read.data !== kept.answer) {
    setKept({ answer: read.data, list: read.data });
  }
  if (!connected && kept.answer !== undefined) setKept({ answer: undefined, list: [] });
  useEffect(() => {
    if (read.error) onError(read.error);
  }, [read.error, onError]);

  const setCollections = useCallback(
    (update: SetStateAction<Collection[]>) =>
      setKept((current) => ({
        ...current,
        list: typeof update === "function" ? update(current.list) : update,
      })),
    [],
  );
  return {
    collections: kept.list,
    loading: read.loading,
    error: Boolean(read.error),
    setCollections,
  };
}

export interface DeletedBin {
  entries: DeletedProjectEntry[];
  loading: boolean;
  reload: () => Promise<void>;
}

/** The recently deleted dramas: read on entry and at every sign-in change, none signed out. */
export function useDeletedBin(): DeletedBin {
  const session = useShellSession();
  const read = useServiceRead(["recently-deleted"], getRecentlyDeleted, {
    enabled: session.connected,
  });
  const { onError } = session;
  useEffect(() => {
    if (read.error) onError(read.error);
  }, [read.error, onError]);
  const list = read.data?.list;
  return {
    entries: Array.isArray(list) ? list : [],
    loading: read.loading,
    reload: read.reload,
  };
}
