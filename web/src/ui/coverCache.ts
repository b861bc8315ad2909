/**
 * Page-wide knowledge of project covers by the project's remote id: found addresses, projects
 * whose detail showed none (so a list that re-renders every few seconds does not ask again), and
 * the reads in flight, which every element asking for the same project shares.
 */
export class CoverCache {
  private readonly found = new Map<number, string>();
  private readonly missing = new Set<number>();
  private readonly reading = new Map<number, Promise<string | null>>();

  /** The address, null for a known miss, undefined when nothing is known yet. */
  known(remoteId: number): string | null | undefined {
    if (this.found.has(remoteId)) return this.found.get(remoteId);
    return this.missing.has(remoteId) ? null : undefined;
  }

  remember(remoteId: number, url: string): void {
    this.found.set(remoteId, url);
    this.missing.delete(remoteId);
  }

  /** Reads a cover once per project; a failed read is forgotten so that a later element may retry. */
  load(
    remoteId: number,
    read: (remoteId: number) => Promise<string | null>,
  ): Promise<string | null> {
    const known = this.known(remoteId);
    if (known !== undefined) return Promise.resolve(known);
    const running = this.reading.get(remoteId);
    if (running) return running;
    const promise = read(remoteId).then(
      (url) => {
        if (url) this.remember(remoteId, url);
        else this.missing.add(remoteId);
        return url;
      },
      () => null,
    );
    this.reading.set(remoteId, promise);
    void promise.finally(() => this.reading.delete(remoteId));
    return promise;
  }
}

export const projectCovers = new CoverCache();
