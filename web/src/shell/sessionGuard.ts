/**
 * The sign-in generation that protects every asynchronous answer of the root. The generation
 * rises twice per sign-in change (at its start and at its commit), so an answer to a request
 * begun before a change can never be applied after it, even when the user signs in again.
 */
export class SessionGuard {
  mounted = true;
  connected = false;
  generation = 0;
  changeInProgress = false;

  isCurrent(generation: number): boolean {
    return (
      this.mounted && this.connected && !this.changeInProgress && this.generation === generation
    );
  }

  /**
   * Starts a sign-in change and answers its generation, or null while another change runs: two
   * changes are never interleaved.
   */
  begin(): number | null {
    if (this.changeInProgress) return null;
    this.changeInProgress = true;
    this.generation += 1;
    return this.generation;
  }

  /** Ends the change begun at `generation`; refused when unmounted or superseded. */
  commit(generation: number, connected: boolean): boolean {
    if (!this.mounted || this.generation !== generation) return false;
    this.connected = connected;
    this.changeInProgress = false;
    this.generation += 1;
    return true;
  }
}
