/**
 * One user action at a time. Each taking answers its own token; a new start of the sync frees
 * the gate, and the old action's end then frees nothing of the new one's.
 */
export class ActionGate {
  private nextToken = 0;
  private held: number | null = null;

  get free(): boolean {
    return this.held === null;
  }

  take(): number {
    this.held = ++this.nextToken;
    return this.held;
  }

  /** True when `token` still held the gate. */
  release(token: number): boolean {
    if (this.held !== token) return false;
    this.held = null;
    return true;
  }

  reset() {
    this.held = null;
  }
}
