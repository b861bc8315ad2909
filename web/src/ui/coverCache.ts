import { RecentMap } from "./recentMap";

/** Projects whose cover the page remembers: far more than a rail or a page of works shows. */
export const rememberedCovers = 400;

/**
 * Page-wide knowledge of project covers by the project's remote id: found addresses, projects
 * whose detail showed none (so a list that re-renders every few seconds does not ask again), and
 * the reads in flight, which every element asking for the same project shares. It remembers the
 * most recently used projects only, so a long session does not hold every project it met.
 */
export class CoverCache {
  private readonly covers: RecentMap<number, string | null>;
  private readonly reading = new Map<number, Promise<string | null>>();

  constructor(limit = rememberedCovers) {
    this.covers = new RecentMap(limit);
  }

  /** The address, null for a known miss, undefined when nothing is known yet. */
  known(remoteId: number): string | null | undefined {
    return this.covers.get(remoteId);
  }

  remember(remoteId: number, url: string): void {
    this.covers.set(remoteId, url);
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
        else this.covers.set(remoteId, null);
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
