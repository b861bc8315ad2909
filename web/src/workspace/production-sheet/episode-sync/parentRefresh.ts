/**
 * Asks the root to re-read the project after the current task; only the latest request reports
 * its failure, and none does once the sync has stopped.
 */
export class ParentRefresh {
  private version = 0;

  constructor(
    private readonly refresh: () => Promise<void>,
    private readonly isActive: () => boolean,
    private readonly onFailure: (error: unknown) => void,
  ) {}

  request() {
    const number = ++this.version;
    setTimeout(() => {
      if (!this.isActive()) return;
      this.refresh().catch((error: unknown) => {
        if (this.isActive() && number === this.version) this.onFailure(error);
      });
    }, 0);
  }
}
