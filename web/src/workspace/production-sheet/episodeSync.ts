import { isUncertainFailure, type EpisodeDetail } from "../../api";
import { keepUnchanged, startFollow, type Follow } from "../../ui";
import {
  isEpisodeBusy,
  mediaGateOf,
  mediaGateFromError,
  operationKindOf,
  projectScriptsGenerating,
  SCRIPT_LIMIT,
  type OperationAction,
} from "./episodeRules";
import {
  followEpisode,
  followOperation,
  newOperation,
  type PendingOperation,
} from "./operationOutcome";
import { initialSheetState, type Line, type SheetState } from "./sheetState";
import { messageLine, reasonOf } from "./submitFailure";

export const POLL_MS = 4000;

export interface SyncServices {
  getEpisode: (id: number) => Promise<EpisodeDetail>;
  /** Re-reads the project in the root; a failure is reported by the sheet. */
  onChanged: () => Promise<void>;
  onError: (error: unknown) => void;
}

/**
 * One opened episode of the production sheet: reads and polls it, keeps one user action at a
 * time, and follows each submitted operation until a read shows how it ended.
 */
export class EpisodeSync {
  state: SheetState = initialSheetState;
  private active = true;
  /** Raised by every start, so that reads of an earlier start are dropped. */
  private generation = 0;
  private syncedContent: string | null = null;
  private operation: PendingOperation | null = null;
  private reading = false;
  private readVersion = 0;
  private readAgain = false;
  private nextBusyId = 0;
  private busyToken: number | null = null;
  /** The running action is a write: reads were held back, so its end plans the next one. */
  private busyWrites = false;
  private mutating = false;
  private parentReadVersion = 0;
  private mediaGateError: string | null = null;
  private poller: Follow;
  private listeners = new Set<() => void>();

  constructor(
    readonly key: string,
    readonly episodeId: number,
    private services: SyncServices,
  ) {
    this.poller = this.newPoller();
  }

  /** Reads the episode when asked and again while something runs; cut connections are retried. */
  private newPoller(): Follow {
    return startFollow<EpisodeDetail | null>({
      firstWait: null,
      read: () => this.fetchEpisode(),
      onAnswer: (detail) => {
        if (detail) this.applyDetail(detail);
      },
      next: () => this.nextWait(),
      onPassingFailure: (error) => this.readFailed(error),
      onRefused: (error) => this.readFailed(error),
      onReconnecting: (reconnecting) => {
        if (this.active) this.set({ reconnecting });
      },
    });
  }

  /** The root's callbacks change with every render of the sheet; the newest are used. */
  setCallbacks(callbacks: Pick<SyncServices, "onChanged" | "onError">) {
    this.services = { ...this.services, ...callbacks };
  }

  protected report(error: unknown) {
    this.services.onError(error);
  }

  subscribe = (listener: () => void) => {
    this.listeners.add(listener);
    return () => this.listeners.delete(listener);
  };

  /** Publishes a new state only when something differs, so an unchanged read renders nothing. */
  protected set(patch: Partial<SheetState>) {
    const next = keepUnchanged(this.state, { ...this.state, ...patch });
    if (next === this.state) return;
    this.state = next;
    for (const listener of this.listeners) listener();
  }

  get isActive() {
    return this.active;
  }

  /** Begins (or begins again) following the episode with a first read. */
  start() {
    this.active = true;
    this.generation += 1;
    this.poller.stop();
    this.poller = this.newPoller();
    this.reading = false;
    this.busyToken = null;
    this.mutating = false;
    this.set({ busy: "" });
    return this.readEpisode(true);
  }

  /** Stops following: the timer ends and every late answer is dropped. */
  dispose() {
    this.active = false;
    this.poller.stop();
  }

  /** The gate that keeps media requests back: from the episode, else from a refused request. */
  mediaGate(): string | null {
    return mediaGateOf(this.state.detail) ?? this.mediaGateError;
  }

  /** Reads the episode now; during a write, or joining a running read, once more after it. */
  readEpisode(showBusy = false): Promise<void> {
    if (!this.active) return Promise.resolve();
    if (this.mutating) {
      this.readAgain = true;
      return Promise.resolve();
    }
    // Starting a read clears this; joining one that is finishing leaves it for one more read.
    this.readAgain = true;
    const generation = this.generation;
    const token = showBusy && !this.state.busy ? this.takeToken("loading") : null;
    return this.poller.readNow().finally(() => {
      if (token !== null && this.active && generation === this.generation) {
        this.releaseBusy(token);
      }
    });
  }

  /** One read; an answer or failure for an earlier start or from before a write is dropped. */
  private async fetchEpisode(): Promise<EpisodeDetail | null> {
    this.readAgain = false;
    const version = this.readVersion;
    const generation = this.generation;
    const current = () =>
      this.active && generation === this.generation && version === this.readVersion;
    this.reading = true;
    try {
      const detail = await this.services.getEpisode(this.episodeId);
      return current() ? detail : null;
    } catch (error) {
      if (current()) throw error;
      return null;
    } finally {
      if (generation === this.generation) this.reading = false;
    }
  }

  private readFailed(error: unknown) {
    if (!this.active) return;
    const key = this.operation ? "productionStatus.refreshFailed" : "productionStatus.statusFailed";
    this.set({ syncError: { key }, firstReadFailed: this.state.detail === null });
    this.services.onError(error);
  }

  /** How long until the next read: at once when one was asked for meanwhile, 4 s while busy. */
  private nextWait(): number | null {
    if (!this.active || this.mutating) return null;
    if (this.readAgain) return 0;
    const detail = this.state.detail;
    const polling =
      this.operation ||
      isEpisodeBusy(detail) ||
      projectScriptsGenerating(detail) ||
      this.mediaGate() === "production.mediaGateOtherScripts";
    return polling ? POLL_MS : null;
  }

  private scheduleNext() {
    this.poller.readAfter(this.nextWait());
  }

  private applyDetail(detail: EpisodeDetail) {
    const previous = this.state.detail;
    const patch: Partial<SheetState> = { detail, syncError: null, firstReadFailed: false };
    const text = detail.episode.content ?? "";
    const draft = this.state.draft;
    if (this.syncedContent === null || draft === this.syncedContent || draft === text) {
      patch.draft = text.slice(0, SCRIPT_LIMIT);
      patch.newerScript = false;
    } else if (text !== this.syncedContent) {
      patch.newerScript = true;
    }
    this.syncedContent = text;

    if (this.mediaGateError !== null) {
      const old = this.mediaGateError;
      const gate = mediaGateOf(detail);
      this.mediaGateError = gate;
      if (this.state.error && "key" in this.state.error && this.state.error.key === old) {
        patch.error = gate ? { key: gate } : null;
      }
    }

    const operation = this.operation;
    if (operation) {
      if (followOperation(operation, detail, patch)) {
        this.operation = null;
        this.notifyParent();
      }
    } else if (followEpisode(previous, detail, patch)) {
      this.notifyParent();
    }
    this.set(patch);
  }

  /** Asks the root to re-read the project; only the latest request reports its failure. */
  notifyParent() {
    const number = ++this.parentReadVersion;
    setTimeout(() => {
      if (!this.active) return;
      this.services.onChanged().catch((error: unknown) => {
        if (!this.active || number !== this.parentReadVersion) return;
        this.set({ syncError: { key: "productionStatus.refreshFailed" } });
        this.services.onError(error);
      });
    }, 0);
  }

  /** True while nothing else runs: no action, no outstanding operation, a quiet episode. */
  canAct(): boolean {
    return (
      this.active &&
      this.busyToken === null &&
      this.operation === null &&
      !isEpisodeBusy(this.state.detail)
    );
  }

  private takeToken(marker: string): number {
    this.busyToken = ++this.nextBusyId;
    this.set({ busy: marker });
    return this.busyToken;
  }

  acquireBusy(marker: string, mutating: boolean): number | null {
    if (!this.canAct()) return null;
    if (mutating) {
      this.mutating = true;
      this.readVersion += 1;
      this.poller.readAfter(null);
    }
    const token = this.takeToken(marker);
    this.busyWrites = mutating;
    this.set({ error: null, syncError: null });
    return token;
  }

  releaseBusy(token: number) {
    if (this.busyToken !== token) return;
    this.busyToken = null;
    this.mutating = false;
    if (this.active) this.set({ busy: "" });
    if (this.busyWrites && this.active && !this.reading) this.scheduleNext();
    this.busyWrites = false;
  }

  /** Ends a write's in-flight phase so that the read that follows it is kept. */
  protected endWrite() {
    this.mutating = false;
  }

  /** Runs one user action under the busy marker; its own failure handling is the caller's. */
  async runAction<T>(
    marker: string,
    mutating: boolean,
    work: () => Promise<T>,
  ): Promise<{ ok: true; value: T } | { ok: false; error: unknown } | null> {
    const token = this.acquireBusy(marker, mutating);
    if (token === null) return null;
    try {
      const value = await work();
      if (!this.active) return null;
      if (mutating) this.endWrite();
      return { ok: true, value };
    } catch (error) {
      if (!this.active) return null;
      if (mutating) this.endWrite();
      return { ok: false, error };
    } finally {
      this.releaseBusy(token);
    }
  }

  /** Shows a media gate in the error line and keeps it until a read lifts it. */
  showGate(gate: string) {
    this.mediaGateError = gate;
    this.set({ error: { key: gate }, confirmation: null });
  }

  async runOperation(action: OperationAction, request: () => Promise<unknown>, success: Line) {
    if (action === "media") {
      const gate = this.mediaGate();
      if (gate) return this.showGate(gate);
    }
    const token = this.acquireBusy(action, true);
    if (token === null) return;
    const detail = this.state.detail;
    const operation = (phase: PendingOperation["phase"], observedPending: boolean) =>
      newOperation(action, detail, success, phase, observedPending);
    this.set({ success: null });
    try {
      await request();
      if (!this.active) return;
      this.endWrite();
      this.operation = operation("accepted", false);
      this.set({
        running: true,
        success: { key: "productionStatus.accepted" },
        confirmation: null,
      });
      void this.readEpisode();
      this.notifyParent();
    } catch (error) {
      if (!this.active) return;
      this.endWrite();
      this.handleSubmitFailure(action, error, operation);
    } finally {
      this.releaseBusy(token);
    }
  }

  private handleSubmitFailure(
    action: OperationAction,
    error: unknown,
    operation: (phase: PendingOperation["phase"], observed: boolean) => PendingOperation,
  ) {
    const reason = reasonOf(error);
    // Work already running counts as this submission only where the reads can show it end; a
    // revert refused because the episode is generating did nothing.
    const alreadyRunning = reason === "generating" && operationKindOf(action) !== "sync";
    if (alreadyRunning || isUncertainFailure(error)) {
      this.operation = alreadyRunning ? operation("accepted", true) : operation("uncertain", false);
      this.set({
        running: true,
        confirmation: null,
        success: {
          key: alreadyRunning ? "productionStatus.accepted" : "productionStatus.requestUnknown",
        },
      });
      void this.readEpisode();
      return;
    }
    const message = error instanceof Error ? error.message : "";
    const gate = action === "media" ? mediaGateFromError(message) : null;
    if (gate) {
      this.showGate(gate);
    } else {
      this.set({
        error:
          reason === "no_content" ? { key: "productionStatus.scriptMissing" } : messageLine(error),
      });
    }
    if (gate || reason === "has_media" || reason === "no_content" || reason === "generating") {
      this.set({ confirmation: null });
      void this.readEpisode();
    }
    this.services.onError(error);
  }

  // The script draft.

  get lastSyncedContent() {
    return this.syncedContent;
  }

  setDraft(text: string) {
    const draft = text.slice(0, SCRIPT_LIMIT);
    this.set({
      draft,
      newerScript: draft === this.syncedContent ? false : this.state.newerScript,
    });
  }

  loadLatest() {
    this.set({ draft: (this.syncedContent ?? "").slice(0, SCRIPT_LIMIT), newerScript: false });
  }

  /** Records a saved script as the last synced text when the draft was not edited meanwhile. */
  protected savedScript(sent: string, saved: string) {
    if (this.state.draft === sent) {
      this.syncedContent = saved;
      this.set({ draft: saved });
    }
  }

  patch(patch: Partial<SheetState>) {
    if (this.active) this.set(patch);
  }
}
