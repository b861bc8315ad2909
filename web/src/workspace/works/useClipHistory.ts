import { useEffect, useLayoutEffect, useRef, useState } from "react";
import { getHistory, getTask } from "../../api";
import type { ClipTask } from "../../api/types";
import {
  HISTORY_CHECK_MS,
  HISTORY_PAGE_SIZE,
  isClipActive,
  isPermanentRefusal,
  mergeClipHistory,
} from "./worksRules";

export interface ClipHistoryState {
  clips: ClipTask[];
  /** Each loaded page's entries, by page number. */
  pages: ReadonlyMap<number, ClipTask[]>;
  highestPage: number;
  totalPages: number | null;
  nextPage: number | null;
  historyLoading: boolean;
  historyError: boolean;
  loadingMore: boolean;
  loadMoreError: boolean;
  taskError: boolean;
  /** Deleted in this view: never shown again, whatever a page says. */
  removed: ReadonlySet<number>;
  /** Tasks the service refused for good: their last known status stays, nobody asks again. */
  gone: ReadonlySet<number>;
}

const empty: ClipHistoryState = {
  clips: [],
  pages: new Map(),
  highestPage: 0,
  totalPages: null,
  nextPage: null,
  historyLoading: false,
  historyError: false,
  loadingMore: false,
  loadMoreError: false,
  taskError: false,
  removed: new Set(),
  gone: new Set(),
};

export interface ClipHistoryOptions {
  connected: boolean;
  sessionGeneration: number;
  /** Raised by the refresh button: the whole history and the followed task are read again. */
  refreshTick: number;
  focusedTask: ClipTask | null;
  onError: (error: unknown) => void;
  onFocusedUpdated: (task: ClipTask) => void;
}

export interface ClipHistory extends ClipHistoryState {
  loadMore: () => Promise<void>;
  /** Forgets a deleted clip for as long as the view is open. */
  forget: (id: number) => void;
}

const range = (last: number) => Array.from({ length: last }, (_, i) => i + 1);

/** The history's moving parts, made once per view and driven by the hook's effects. */
class HistoryEngine {
  data: ClipHistoryState = empty;
  private historyRun = 0;
  private taskRun = 0;
  private historyTimer: number | undefined;
  private taskTimer: number | undefined;

  constructor(
    private readonly latest: { readonly current: ClipHistoryOptions },
    private readonly publish: (state: ClipHistoryState) => void,
  ) {}

  private commit(patch: Partial<ClipHistoryState>) {
    this.data = { ...this.data, ...patch };
    this.publish(this.data);
  }

  private focusedNow(): ClipTask | null {
    const task = this.latest.current.focusedTask;
    return task && !this.data.removed.has(task.id) ? task : null;
  }

  /** Signed out: everything of the old session goes, and nothing runs any more. */
  clear() {
    this.stopHistory();
    this.stopTask();
    this.commit(empty);
  }

  stopHistory() {
    this.historyRun += 1;
    window.clearTimeout(this.historyTimer);
  }

  stopTask() {
    this.taskRun += 1;
    window.clearTimeout(this.taskTimer);
  }

  /** A new load run: every page loaded so far is read again. */
  startHistory() {
    this.stopHistory();
    this.commit({ loadingMore: false });
    void this.loadPages(this.historyRun, true);
  }

  startTask(taskId: number) {
    this.stopTask();
    void this.checkTask(this.taskRun, taskId);
  }

  private applyPage(page: number, list: ClipTask[], totalPages: number) {
    const current = this.data;
    const pages = new Map(current.pages);
    pages.set(page, list);
    const highestPage = Math.max(1, Math.min(totalPages, Math.max(current.highestPage, page)));
    const focused = this.focusedNow();
    const listed = focused && list.find((clip) => clip.id === focused.id);
    if (listed) this.latest.current.onFocusedUpdated(listed);
    this.commit({
      pages,
      totalPages,
      highestPage,
      nextPage: highestPage < totalPages ? highestPage + 1 : null,
      clips: mergeClipHistory(current.clips, list, focused, current.removed, page === 1),
    });
  }

  private async loadPages(run: number, full: boolean): Promise<void> {
    const isCurrent = () => this.historyRun === run;
    const start = this.data;
    const asked = full
      ? range(Math.max(1, start.highestPage))
      : [
          1,
          ...[...start.pages]
            .filter(([page, list]) => page > 1 && list.some(isClipActive))
            .map(([page]) => page)
            .sort((a, b) => a - b),
        ];
    if (full) {
      const focused = this.focusedNow();
      this.commit({
        historyLoading: true,
        clips: focused
          ? mergeClipHistory(start.clips, [], focused, start.removed, true)
          : start.clips,
      });
    }
    try {
      for (const page of asked) {
        const total = this.data.totalPages;
        if (page > 1 && total !== null && page > total) break;
        const answer = await getHistory(page, HISTORY_PAGE_SIZE);
        if (!isCurrent()) return;
        this.applyPage(page, answer.list, answer.pagination.totalPages);
      }
      if (full) this.keepOnlyListed();
      this.commit({ historyLoading: false, historyError: false });
    } catch (error) {
      if (!isCurrent()) return;
      this.commit({ historyLoading: false, historyError: true });
      this.latest.current.onError(error);
      if (isPermanentRefusal(error)) return;
    }
    window.clearTimeout(this.historyTimer);
    this.historyTimer = window.setTimeout(() => {
      if (!isCurrent()) return;
      const { clips, gone } = this.data;
      if (clips.some((clip) => isClipActive(clip) && !gone.has(clip.id))) {
        void this.loadPages(run, false);
      }
    }, HISTORY_CHECK_MS);
  }

  /** After a full load only what the pages list stays: clips deleted elsewhere disappear. */
  private keepOnlyListed() {
    const current = this.data;
    const loaded = range(current.highestPage);
    const pages = new Map(loaded.map((page) => [page, current.pages.get(page) ?? []]));
    const listed = loaded.flatMap((page) => pages.get(page) ?? []);
    this.commit({
      pages,
      clips: mergeClipHistory(
        current.clips,
        listed,
        this.focusedNow(),
        current.removed,
        true,
        false,
      ),
    });
  }

  private async checkTask(run: number, taskId: number): Promise<void> {
    const isCurrent = () => this.taskRun === run;
    if (this.data.removed.has(taskId)) return;
    let again: boolean;
    try {
      const task = await getTask(taskId);
      if (!isCurrent()) return;
      this.latest.current.onFocusedUpdated(task);
      const current = this.data;
      const clips = mergeClipHistory(current.clips, [task], task, current.removed, true);
      this.commit({ clips, taskError: false });
      again = isClipActive(clips.find((clip) => clip.id === taskId) ?? task);
    } catch (error) {
      if (!isCurrent()) return;
      const permanent = isPermanentRefusal(error);
      const gone = permanent ? new Set(this.data.gone).add(taskId) : this.data.gone;
      this.commit({ taskError: true, gone });
      this.latest.current.onError(error);
      again = !permanent;
    }
    if (!again) return;
    window.clearTimeout(this.taskTimer);
    this.taskTimer = window.setTimeout(() => {
      if (!isCurrent() || this.data.removed.has(taskId)) return;
      const shown = this.data.clips.find((clip) => clip.id === taskId);
      if (!shown || isClipActive(shown)) void this.checkTask(run, taskId);
    }, HISTORY_CHECK_MS);
  }

  async loadMore(): Promise<void> {
    const { nextPage, historyLoading, loadingMore } = this.data;
    if (nextPage === null || historyLoading || loadingMore) return;
    const run = this.historyRun;
    this.commit({ loadingMore: true, loadMoreError: false });
    try {
      const answer = await getHistory(nextPage, HISTORY_PAGE_SIZE);
      if (this.historyRun !== run) return;
      this.applyPage(nextPage, answer.list, answer.pagination.totalPages);
      this.commit({ loadingMore: false });
    } catch (error) {
      if (this.historyRun !== run) return;
      this.commit({ loadingMore: false, loadMoreError: true });
      this.latest.current.onError(error);
    }
  }

  forget(id: number) {
    const current = this.data;
    const pages = new Map(
      [...current.pages].map(([page, list]) => [page, list.filter((clip) => clip.id !== id)]),
    );
    this.commit({
      removed: new Set(current.removed).add(id),
      pages,
      clips: current.clips.filter((clip) => clip.id !== id),
    });
  }
}

/**
 * The account's clips in pages, with a look every 6 s while any listed clip is still being made,
 * and the followed task read on its own until it is done. Every answer belongs to a load run; a
 * new run (sign-in change, refresh, another followed task) or unmounting drops the older ones and
 * stops their timers.
 */
export function useClipHistory(options: ClipHistoryOptions): ClipHistory {
  const [state, setState] = useState<ClipHistoryState>(empty);
  const latest = useRef(options);
  useLayoutEffect(() => {
    latest.current = options;
  });
  const [engine] = useState(() => new HistoryEngine(latest, setState));

  const { connected, sessionGeneration, refreshTick } = options;
  const focusedId = options.focusedTask?.id ?? null;

  useEffect(() => {
    if (!connected) {
      engine.clear();
      return undefined;
    }
    engine.startHistory();
    return () => engine.stopHistory();
  }, [engine, connected, sessionGeneration, refreshTick, focusedId]);

  useEffect(() => {
    if (!connected || focusedId === null) return undefined;
    engine.startTask(focusedId);
    return () => engine.stopTask();
  }, [engine, connected, sessionGeneration, refreshTick, focusedId]);

  return {
    ...state,
    loadMore: () => engine.loadMore(),
    forget: (id) => engine.forget(id),
  };
}
