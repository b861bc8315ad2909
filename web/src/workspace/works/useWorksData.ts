import { useEffect, useLayoutEffect, useRef, useState, type SetStateAction } from "react";
import { getCollections, getRecentlyDeleted } from "../../api";
import type { Collection, DeletedProjectEntry } from "../../api/types";
import { useServiceRead, useShellHost } from "../../ui";

export interface CollectionsList {
  collections: Collection[];
  loading: boolean;
  error: boolean;
  setCollections: (update: SetStateAction<Collection[]>) => void;
}

/**
 * The account's collections, owned by the works view and handed to the collections tab: read when
 * signed in and on every refresh, emptied when signed out. A failed read keeps the last list.
 */
export function useCollectionsList(refreshTick: number): CollectionsList {
  const host = useShellHost();
  const { connected, sessionGeneration } = host;
  const onError = useRef(host.onError);
  useLayoutEffect(() => {
    onError.current = host.onError;
  });
  const [collections, setCollections] = useState<Collection[]>([]);
  const [loading, setLoading] = useState(false);
  const [error, setError] = useState(false);

  useEffect(() => {
    let current = true;
    /* eslint-disable react-hooks/set-state-in-effect -- signed out, the old account's list goes; signed in, the read starts */
    if (!connected) {
      setCollections([]);
      setLoading(false);
      setError(false);
      return undefined;
    }
    setLoading(true);
    /* eslint-enable react-hooks/set-state-in-effect */
    getCollections().then(
      (list) => {
        if (!current) return;
        setCollections(list);
        setError(false);
        setLoading(false);
      },
      (failure: unknown) => {
        if (!current) return;
        setError(true);
        setLoading(false);
        onError.current(failure);
      },
    );
    return () => {
      current = false;
    };
  }, [connected, sessionGeneration, refreshTick]);

  return { collections, loading, error, setCollections };
}

export interface DeletedBin {
  entries: DeletedProjectEntry[];
  loading: boolean;
  reload: () => Promise<void>;
}

/** The recently deleted dramas: read on entry and at every sign-in change, none signed out. */
export function useDeletedBin(): DeletedBin {
  const host = useShellHost();
  const read = useServiceRead(["recently-deleted"], getRecentlyDeleted, {
    enabled: host.connected,
  });
  const { onError } = host;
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
