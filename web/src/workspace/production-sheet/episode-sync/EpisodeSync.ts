import type { EpisodeDetail } from "../../../api";
import { keepUnchanged, startFollow, type Follow } from "../../../ui";
import { isEpisodeBusy, mediaGateOf, SCRIPT_LIMIT, type OperationAction } from "../episodeRules";
import { newOperation, type PendingOperation } from "../operationOutcome";
import { initialSheetState, type Line, type SheetState } from "../sheetState";
import { ActionGate } from "./actionGate";
import { applyDetail, type ReadMemory } from "./detailPatch";
import { ParentRefresh } from "./parentRefresh";
import { nextReadWait } from "./readPlan";
import { submitRefusal } from "./submitRefusal";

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
  private memory: ReadMemory = { syncedContent: null, mediaGateError: null, operation: null };
  private reading = false;
  private readVersion = 0;
  private readAgain = false;
  private gate = new ActionGate();
  /** The running action is a write: reads were held back, so its end plans the next one. */
  private busyWrites = false;
  private mutating = false;
  private parent: ParentRefresh;
  private poller: Follow;
  private listeners = new Set<() => void>();

  constructor(
    readonly key: string,
    readonly episodeId: number,
    private services: SyncServices,
  ) {
    this.poller = this.newPoller();
    this.parent = new ParentRefresh(
      () => this.services.onChanged(),
      () => this.active,
      (error) => {
        this.set({ syncError: { key: "productionStatus.refreshFailed" } });
        this.services.onError(error);
      },
    );
  }

  /** Reads the episode when asked and again while something runs; cut connections are retried. */
  private newPoller(): Follow {
    return startFollow<EpisodeDetail | null>({
      firstWait: null,
      read: () => this.fetchEpisode(),
      onAnswer: (detail) => {
        if (detail) this.takeDetail(detail);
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
    this.gate.reset();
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
    return mediaGateOf(this.state.detail) ?? this.memory.mediaGateError;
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
    const key = this.memory.operation
      ? "productionStatus.refreshFailed"
      : "productionStatus.statusFailed";
    this.set({ syncError: { key }, firstReadFailed: this.state.detail === null });
    this.services.onError(error);
  }

  private nextWait(): number | null {
    return nextReadWait({
      active: this.active,
      mutating: this.mutating,
      readAgain: this.readAgain,
      following: this.memory.operation !== null,
      detail: this.state.detail,
      mediaGate: this.mediaGate(),
    });
  }

  private takeDetail(detail: EpisodeDetail) {
    const outcome = applyDetail(this.state, this.memory, detail);
    this.memory = outcome.memory;
    if (outcome.notifyParent) this.notifyParent();
    this.set(outcome.patch);
  }

  /** Asks the root to re-read the project; only the latest request reports its failure. */
  notifyParent() {
    this.parent.request();
  }

  /** True while nothing else runs: no action, no outstanding operation, a quiet episode. */
  canAct(): boolean {
    return (
      this.active &&
      this.gate.free &&
      this.memory.operation === null &&
      !isEpisodeBusy(this.state.detail)
    );
  }

  private takeToken(marker: string): number {
    const token = this.gate.take();
    this.set({ busy: marker });
    return token;
  }

  private acquireBusy(marker: string, mutating: boolean): number | null {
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

  private releaseBusy(token: number) {
    if (!this.gate.release(token)) return;
    this.mutating = false;
    if (this.active) this.set({ busy: "" });
    if (this.busyWrites && this.active && !this.reading) this.poller.readAfter(this.nextWait());
    this.busyWrites = false;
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
      // The write is over: the read that follows it is kept.
      if (mutating) this.mutating = false;
      return { ok: true, value };
    } catch (error) {
      if (!this.active) return null;
      if (mutating) this.mutating = false;
      return { ok: false, error };
    } finally {
      this.releaseBusy(token);
    }
  }

  /** Shows a media gate in the error line and keeps it until a read lifts it. */
  showGate(gate: string) {
    this.memory = { ...this.memory, mediaGateError: gate };
    this.set({ error: { key: gate }, confirmation: null });
  }

  /**
   * Submits an operation and follows it until a read shows how it ended; the action stays busy
   * until the follow has begun, so no other action slips in between.
   */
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
      this.mutating = false;
      this.follow(operation("accepted", false), { key: "productionStatus.accepted" });
      this.notifyParent();
    } catch (error) {
      if (!this.active) return;
      this.mutating = false;
      this.refused(action, error, operation);
    } finally {
      this.releaseBusy(token);
    }
  }

  private refused(
    action: OperationAction,
    error: unknown,
    operation: (phase: PendingOperation["phase"], observedPending: boolean) => PendingOperation,
  ) {
    const refusal = submitRefusal(action, error);
    if (refusal.kind === "follow") {
      this.follow(operation(refusal.phase, refusal.observedPending), refusal.success);
      return;
    }
    if (refusal.gate !== null) this.showGate(refusal.gate);
    else this.set({ error: refusal.error });
    if (refusal.readAgain) {
      this.set({ confirmation: null });
      void this.readEpisode();
    }
    this.services.onError(error);
  }

  private follow(operation: PendingOperation, success: Line) {
    this.memory = { ...this.memory, operation };
    this.set({ running: true, success, confirmation: null });
    void this.readEpisode();
  }

  // The script draft.

  get lastSyncedContent() {
    return this.memory.syncedContent;
  }

  setDraft(text: string) {
    const draft = text.slice(0, SCRIPT_LIMIT);
    this.set({
      draft,
      newerScript: draft === this.memory.syncedContent ? false : this.state.newerScript,
    });
  }

  loadLatest() {
    this.set({
      draft: (this.memory.syncedContent ?? "").slice(0, SCRIPT_LIMIT),
      newerScript: false,
    });
  }

  /** Records a saved script as the last synced text when the draft was not edited meanwhile. */
  protected savedScript(sent: string, saved: string) {
    if (this.state.draft === sent) {
      this.memory = { ...this.memory, syncedContent: saved };
      this.set({ draft: saved });
    }
  }

  patch(patch: Partial<SheetState>) {
    if (this.active) this.set(patch);
  }
}
