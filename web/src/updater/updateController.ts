import { errorText } from "../api/errors";
import type {
  DesktopUpdateBridge,
  DesktopUpdateStatus,
  DownloadPhase,
  DownloadProgress,
  PendingUpdate,
} from "./updateBridge";

export type UpdatePhase =
  | "idle"
  | "checking"
  | "disabled"
  | "current"
  | "available"
  | "downloading"
  | "verifying"
  | "downloaded"
  | "preparing"
  | "installing"
  | "error";

export type UpdateRetry = "check" | "download" | "install";

export interface UpdateSnapshot {
  phase: UpdatePhase;
  status: DesktopUpdateStatus | null;
  update: PendingUpdate | null;
  progress: DownloadProgress | null;
  noticeVisible: boolean;
  error: string | null;
  retry: UpdateRetry | null;
}

export const initialUpdateSnapshot: UpdateSnapshot = {
  phase: "idle",
  status: null,
  update: null,
  progress: null,
  noticeVisible: false,
  error: null,
  retry: null,
};

export const SNOOZE_STORAGE_KEY = "sorvanta.desktopUpdateSnooze";
export const SNOOZE_MS = 86_400_000;
export const RESTART_BLOCKED = "UPDATE_RESTART_BLOCKED";

export const knownUpdateCodes = [
  "UPDATE_UNAVAILABLE",
  "UPDATE_BUSY",
  "UPDATE_CHECK_FAILED",
  "UPDATE_NETWORK_FAILED",
  "UPDATE_SIGNATURE_INVALID",
  "UPDATE_KEY_INVALID",
  "UPDATE_PACKAGE_INVALID",
  "UPDATE_MANIFEST_INVALID",
  "UPDATE_STATE_UNAVAILABLE",
  "UPDATE_CHANGED",
  "UPDATE_NOT_DOWNLOADED",
  "UPDATE_CONFIRMATION_REQUIRED",
  "UPDATE_INSTALL_FAILED",
] as const;

/** Turns any failure into one of the updater's codes; unknown texts become "UPDATE_UNKNOWN". */
export function normalizeUpdateError(error: unknown): string {
  const text = errorText(error);
  const code = knownUpdateCodes.find((known) => text === known || text.startsWith(`${known}:`));
  return code ?? "UPDATE_UNKNOWN";
}

const OFFERED_VERSION = /^\d+\.\d+\.\d+$/;
const NOTES_LIMIT = 8000;

/** Checks what the native side offered; throws "UPDATE_MANIFEST_INVALID" for anything else. */
export function checkOfferedUpdate(offer: unknown): PendingUpdate {
  const record = (offer ?? {}) as Record<string, unknown>;
  const { version, notes } = record;
  if (
    typeof offer !== "object" ||
    typeof version !== "string" ||
    version.length > 32 ||
    !OFFERED_VERSION.test(version) ||
    typeof notes !== "string"
  ) {
    throw new Error("UPDATE_MANIFEST_INVALID");
  }
  return { version, notes: notes.slice(0, NOTES_LIMIT) };
}

const RECORD_PHASES: readonly DownloadPhase[] = [
  "started",
  "restarted",
  "progress",
  "retrying",
  "verifying",
  "verified",
];

const isPresent = (value: unknown) => value !== undefined && value !== null;
const finite = (value: unknown): value is number =>
  typeof value === "number" && Number.isFinite(value);

/** The record to publish, or null when it contradicts the records before it. */
function acceptRecord(raw: unknown, previous: DownloadProgress | null): DownloadProgress | null {
  if (typeof raw !== "object" || raw === null) return null;
  const record = raw as Record<string, unknown>;
  const attempt = isPresent(record.attempt) ? record.attempt : 1;
  const last = previous ?? { attempt: 1, downloaded: 0 };
  const { phase, downloaded, total, bytesPerSecond, remainingSeconds } = record;
  if (!Number.isInteger(attempt) || (attempt as number) < 1 || (attempt as number) > 4) return null;
  if ((attempt as number) < last.attempt) return null;
  if (!finite(downloaded) || downloaded < 0) return null;
  if (!RECORD_PHASES.includes(phase as DownloadPhase)) return null;
  const restartedFromZero = phase === "restarted" && (attempt as number) > 1 && downloaded === 0;
  if (attempt === last.attempt && downloaded < last.downloaded && !restartedFromZero) return null;
  if (isPresent(total) && (!finite(total) || total <= 0 || total < downloaded)) return null;
  if (isPresent(bytesPerSecond) && (!finite(bytesPerSecond) || bytesPerSecond <= 0)) return null;
  if (isPresent(remainingSeconds) && (!finite(remainingSeconds) || remainingSeconds < 0))
    return null;
  return {
    phase: phase as DownloadPhase,
    downloaded,
    total: total as number | null | undefined,
    attempt: attempt as number,
    bytesPerSecond: bytesPerSecond as number | null | undefined,
    remainingSeconds: remainingSeconds as number | null | undefined,
  };
}

interface OperationToken {
  id: number;
  generation: number;
}

type Listener = () => void;

const QUIET_PHASES: readonly UpdatePhase[] = [
  "downloading",
  "verifying",
  "downloaded",
  "preparing",
  "installing",
];
const HELD_NOTICE_PHASES: readonly UpdatePhase[] = [
  "downloading",
  "verifying",
  "preparing",
  "installing",
];

/** The page's updater state machine: one operation at a time, stale answers dropped. */
export class DesktopUpdateController {
  private snapshot: UpdateSnapshot = initialUpdateSnapshot;
  private readonly listeners = new Set<Listener>();
  private generation = 0;
  private active = false;
  private sequence = 0;
  private operation: number | null = null;

  constructor(
    private readonly bridge: DesktopUpdateBridge,
    private readonly storage: Storage | null,
    private readonly now: () => number,
  ) {}

  getSnapshot = (): UpdateSnapshot => this.snapshot;

  subscribe = (listener: Listener): (() => void) => {
    this.listeners.add(listener);
    return () => {
      this.listeners.delete(listener);
    };
  };

  publish(change: Partial<UpdateSnapshot>): void {
    this.snapshot = { ...this.snapshot, ...change };
    for (const listener of [...this.listeners]) listener();
  }

  start(): void {
    if (this.active) return;
    this.active = true;
    const generation = ++this.generation;
    queueMicrotask(() => {
      if (this.active && this.generation === generation) void this.check(false);
    });
  }

  stop(): void {
    this.active = false;
    this.generation++;
    this.operation = null;
    this.snapshot = { ...this.snapshot, phase: "idle", progress: null, noticeVisible: false };
  }

  begin(): OperationToken | null {
    if (!this.active || this.operation !== null) return null;
    const id = ++this.sequence;
    this.operation = id;
    return { id, generation: this.generation };
  }

  current(token: OperationToken): boolean {
    return this.active && this.operation === token.id && this.generation === token.generation;
  }

  end(token: OperationToken): void {
    if (this.operation === token.id) this.operation = null;
  }

  isSnoozed(version: string): boolean {
    try {
      const text = this.storage?.getItem(SNOOZE_STORAGE_KEY);
      const record = text == null ? null : (JSON.parse(text) as Record<string, unknown> | null);
      return (
        record !== null &&
        typeof record === "object" &&
        record.version === version &&
        typeof record.until === "number" &&
        record.until > this.now()
      );
    } catch {
      return false;
    }
  }

  async check(userInitiated = true): Promise<void> {
    if (QUIET_PHASES.includes(this.snapshot.phase)) return;
    const token = this.begin();
    if (!token) return;
    try {
      this.publish({ phase: "checking", error: null, retry: null, noticeVisible: userInitiated });
      const status = await this.bridge.status();
      if (!this.current(token)) return;
      this.publish({ status });
      if (!status.enabled) {
        this.publish({ phase: "disabled", update: null, progress: null, noticeVisible: false });
        return;
      }
      if (status.busy) throw new Error("UPDATE_BUSY");
      if (status.downloaded && status.pending) {
        const update = checkOfferedUpdate(status.pending);
        this.publish({
          phase: "downloaded",
          update,
          retry: "install",
          noticeVisible: userInitiated || !this.isSnoozed(update.version),
        });
        return;
      }
      const answer = await this.bridge.check();
      if (!this.current(token)) return;
      const update = answer === null || answer === undefined ? null : checkOfferedUpdate(answer);
      this.publish({
        phase: update ? "available" : "current",
        update,
        progress: null,
        noticeVisible: userInitiated || (update !== null && !this.isSnoozed(update.version)),
      });
    } catch (error) {
      if (!this.current(token)) return;
      this.publish({
        phase: "error",
        error: normalizeUpdateError(error),
        retry: "check",
        noticeVisible: userInitiated,
      });
    } finally {
      this.end(token);
    }
  }

  async download(): Promise<void> {
    const { phase, update, retry } = this.snapshot;
    const allowed =
      (update && phase === "available") || (phase === "error" && retry === "download");
    if (!allowed || !update) return;
    const token = this.begin();
    if (!token) return;
    try {
      this.publish({
        phase: "downloading",
        noticeVisible: true,
        error: null,
        retry: null,
        progress: null,
      });
      const onRecord = (raw: unknown) => {
        if (!this.current(token)) return;
        const record = acceptRecord(raw, this.snapshot.progress);
        if (!record) return;
        const verifying = record.phase === "verifying" || record.phase === "verified";
        if (this.snapshot.phase === "verifying" && !verifying) return;
        this.publish({ progress: record, phase: verifying ? "verifying" : "downloading" });
      };
      const answer = await this.bridge.download(update.version, onRecord);
      if (!this.current(token)) return;
      const downloaded = checkOfferedUpdate(answer);
      if (downloaded.version !== update.version) throw new Error("UPDATE_CHANGED");
      this.publish({ phase: "downloaded", update: downloaded, progress: null, retry: "install" });
    } catch (error) {
      if (!this.current(token)) return;
      this.publish({
        phase: "error",
        error: normalizeUpdateError(error),
        retry: "download",
        progress: null,
      });
    } finally {
      this.end(token);
    }
  }

  async install(prepare: () => Promise<boolean>): Promise<void> {
    const { phase, update, retry } = this.snapshot;
    const allowed =
      (update && phase === "downloaded") || (phase === "error" && retry === "install");
    if (!allowed || !update) return;
    const token = this.begin();
    if (!token) return;
    try {
      this.publish({ phase: "preparing", error: null, retry: null, noticeVisible: true });
      const ready = await prepare();
      if (!this.current(token)) return;
      if (!ready) {
        this.publish({ phase: "downloaded", error: RESTART_BLOCKED, retry: "install" });
        return;
      }
      this.publish({ phase: "installing" });
      // On success the program ends; nothing further happens here.
      await this.bridge.install(update.version);
    } catch (error) {
      if (!this.current(token)) return;
      this.publish({ phase: "error", error: normalizeUpdateError(error), retry: "install" });
    } finally {
      this.end(token);
    }
  }

  later(): void {
    if (HELD_NOTICE_PHASES.includes(this.snapshot.phase)) return;
    const { update } = this.snapshot;
    if (update) {
      try {
        this.storage?.setItem(
          SNOOZE_STORAGE_KEY,
          JSON.stringify({ version: update.version, until: this.now() + SNOOZE_MS }),
        );
      } catch {
        // A full or locked storage only means the notice comes back sooner.
      }
    }
    this.publish({ noticeVisible: false });
  }

  show(): void {
    this.publish({ noticeVisible: true });
  }
}
