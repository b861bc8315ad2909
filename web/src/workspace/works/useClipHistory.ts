import { useEffect, useLayoutEffect, useRef, useState } from "react";
import { getHistory, getTask } from "../../api";
import type { ClipTask } from "../../api/types";
import { startFollow, type Follow } from "../../ui";
import { HISTORY_CHECK_MS, HISTORY_PAGE_SIZE, isClipActive, mergeClipHistory } from "./worksRules";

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
  /** A check failed twice in a row and is being tried again. */
  reconnecting: boolean;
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
  reconnecting: false,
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
  private historyFollow: Follow | null = null;
  private taskFollow: Follow | null = null;
  private reconnecting = { history: false, task: false };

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
    this.historyFollow?.stop();
    this.historyFollow = null;
    this.setReconnecting("history", false);
  }

  stopTask() {
    this.taskRun += 1;
    this.taskFollow?.stop();
    this.taskFollow = null;
    this.setReconnecting("task", false);
  }

  private setReconnecting(part: "history" | "task", on: boolean) {
    this.reconnecting = { ...this.reconnecting, [part]: on };
    const reconnecting = this.reconnecting.history || this.reconnecting.task;
    if (reconnecting !== this.data.reconnecting) this.commit({ reconnecting });
  }

  /**
   * A new load run: every page loaded so far is read again, then every 6 s the first page and the
   * pages with clips still being made, while any is.
   */
  startHistory() {
    this.stopHistory();
    this.commit({ loadingMore: false });
    const run = this.historyRun;
    let full = true;
    this.historyFollow = startFollow({
      read: () => {
        const whole = full;
        full = false;
        return this.loadPages(run, whole);
      },
      next: () => {
        const { clips, gone } = this.data;
        const making = clips.some((clip) => isClipActive(clip) && !gone.has(clip.id));
        return making ? HISTORY_CHECK_MS : null;
      },
      onPassingFailure: (error) => this.historyFailed(run, error),
      onRefused: (error) => this.historyFailed(run, error),
      onReconnecting: (on) => this.setReconnecting("history", on),
    });
  }

  private historyFailed(run: number, error: unknown) {
    if (this.historyRun !== run) return;
    this.commit({ historyLoading: false, historyError: true });
    this.latest.current.onError(error);
  }

  /** Reads the followed task every 6 s until it is done, removed or refused for good. */
  startTask(taskId: number) {
    this.stopTask();
    if (this.data.removed.has(taskId)) return;
    const run = this.taskRun;
    this.taskFollow = startFollow({
      read: () => getTask(taskId),
      onAnswer: (task) => this.applyTask(run, task),
      next: () => {
        if (this.data.removed.has(taskId)) return null;
        const shown = this.data.clips.find((clip) => clip.id === taskId);
        return !shown || isClipActive(shown) ? HISTORY_CHECK_MS : null;
      },
      onPassingFailure: (error) => this.taskFailed(run, taskId, error, false),
      onRefused: (error) => this.taskFailed(run, taskId, error, true),
      onReconnecting: (on) => this.setReconnecting("task", on),
    });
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
    for (const page of asked) {
      const total = this.data.totalPages;
      if (page > 1 && total !== null && page > total) break;
      const answer = await getHistory(page, HISTORY_PAGE_SIZE);
      if (!isCurrent()) return;
      this.applyPage(page, answer.list, answer.pagination.totalPages);
    }
    if (full) this.keepOnlyListed();
    this.commit({ historyLoading: false, historyError: false });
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

  private applyTask(run: number, task: ClipTask) {
    if (this.taskRun !== run) return;
    this.latest.current.onFocusedUpdated(task);
    const current = this.data;
    const clips = mergeClipHistory(current.clips, [task], task, current.removed, true);
    this.commit({ clips, taskError: false });
  }

  private taskFailed(run: number, taskId: number, error: unknown, permanent: boolean) {
    if (this.taskRun !== run) return;
    const gone = permanent ? new Set(this.data.gone).add(taskId) : this.data.gone;
    this.commit({ taskError: true, gone });
    this.latest.current.onError(error);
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
 * stops their follows.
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
