import { useCallback, useEffect, useLayoutEffect, useRef, useState } from "react";
import { useTranslation } from "react-i18next";
import { getAllProjects, getPricesAndStyles, projectFromCloud, SorvantaApiError } from "../api";
import type { PricesAndStyles } from "../api/types";
import { failureText, type CloudSyncStatus } from "../ui";
import type { SessionGuard } from "./sessionGuard";
import type { WorkspaceAction } from "./workspace";

export const focusRefreshInterval = 1_500;

export interface CloudSyncOptions {
  guard: SessionGuard;
  connected: boolean;
  generation: number;
  language: string;
  dispatch: (action: WorkspaceAction) => void;
  setPrices: (prices: PricesAndStyles | null) => void;
  showStatus: (text: string) => void;
  forceSignOut: (generation: number) => Promise<void>;
  /** The window came back into view and the list is being re-read. */
  onFocusRefresh: () => void;
}

export interface CloudSync {
  status: CloudSyncStatus;
  /** One load per sign-in generation at a time; announcing shows the outcome. */
  syncCloudProjects: (options?: { announce?: boolean }) => Promise<void>;
}

/**
 * The cloud project list and the price tables: loaded after every completed sign-in change and
 * language switch, and re-read when the window comes back into view.
 */
export function useCloudSync(options: CloudSyncOptions): CloudSync {
  const { guard, connected, generation, language, dispatch, setPrices, showStatus } = options;
  const { t } = useTranslation();
  const [status, setStatus] = useState<CloudSyncStatus>("idle");
  const inFlight = useRef<{ promise: Promise<void>; generation: number } | null>(null);
  const lastFocusRefreshAt = useRef(0);
  const latest = useRef(options);
  useLayoutEffect(() => {
    latest.current = options;
  });

  const syncCloudProjects = useCallback(
    (sync: { announce?: boolean } = {}): Promise<void> => {
      const announce = sync.announce ?? true;
      const forGeneration = generation;
      if (!guard.isCurrent(forGeneration)) return Promise.resolve();
      const running = inFlight.current;
      if (running && running.generation === forGeneration) return running.promise;
      if (announce) setStatus("loading");
      const promise = Promise.allSettled([getAllProjects(), getPricesAndStyles()]).then(
        ([list, catalogue]) => {
          if (!guard.isCurrent(forGeneration)) return;
          if (catalogue.status === "fulfilled") setPrices(catalogue.value);
          if (list.status === "fulfilled") {
            dispatch({ type: "sync-cloud-projects", projects: list.value.map(projectFromCloud) });
            setStatus("ready");
            if (announce) showStatus(t("toast.connected", { count: list.value.length }));
          } else if (list.reason instanceof SorvantaApiError && list.reason.code === 401) {
            void latest.current.forceSignOut(forGeneration);
          } else if (announce) {
            setStatus("error");
            showStatus(
              failureText(t, list.reason, "drama:common.netRetry") ?? t("drama:common.netRetry"),
            );
          }
        },
      );
      const record = { promise, generation: forGeneration };
      inFlight.current = record;
      void promise.finally(() => {
        if (inFlight.current === record) inFlight.current = null;
      });
      return promise;
    },
    [generation, guard, dispatch, setPrices, showStatus, t],
  );

  const syncRef = useRef(syncCloudProjects);
  useLayoutEffect(() => {
    syncRef.current = syncCloudProjects;
  });

  // Signed in: load after every completed sign-in change and language switch.
  useEffect(() => {
    if (connected) {
      void syncRef.current({ announce: true });
      return;
    }
    setPrices(null);
    // eslint-disable-next-line react-hooks/set-state-in-effect -- signed out: the sync state belongs to the old account
    setStatus("idle");
  }, [connected, generation, language, setPrices]);

  // Refresh on focus or when the window becomes visible again, at most every 1.5 s.
  useEffect(() => {
    if (!connected) return undefined;
    const refresh = () => {
      if (document.visibilityState !== "visible") return;
      const now = Date.now();
      if (now - lastFocusRefreshAt.current < focusRefreshInterval) return;
      lastFocusRefreshAt.current = now;
      void syncRef.current({ announce: false });
      latest.current.onFocusRefresh();
    };
    window.addEventListener("focus", refresh);
    document.addEventListener("visibilitychange", refresh);
    return () => {
      window.removeEventListener("focus", refresh);
      document.removeEventListener("visibilitychange", refresh);
    };
  }, [connected]);

  return { status, syncCloudProjects };
}
