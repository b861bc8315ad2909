import {
  exportArtifact,
  getEpisode,
  postEpisodeApplyContent,
  postEpisodeAssemble,
  postEpisodeContinuityCheck,
  postEpisodeRevert,
  postEpisodeRewrite,
  postEpisodeWholeclipRetake,
  errorText,
  putEpisodeContent,
  quoteEpisodeMedia,
  quoteEpisodeWholeclipRetake,
  quoteGroupVideos,
  saveRemoteFile,
  startEpisodeMedia,
  startGroupVideos,
  type AssembleOptions,
  type ExportTarget,
  type MediaBatchQuote,
  type MediaPhase,
  type SavedRemoteFile,
  type WholeclipGroup,
} from "../../api";
import { savedPlaceOf } from "../../ui";
import { isScriptUnusable, mediaGateFromError, scriptUnusableMessage } from "./episodeRules";
import { EpisodeSync, type SyncServices } from "./episode-sync";
import type { ContinuityResult } from "./sheetState";
import { messageLine, reasonOf } from "./submitFailure";

/** The HD choice of a shot-by-shot reshoot. */
export const HD_OPTION = { provider: "minimax-h3", resolution: "720p" } as const;

/** The service calls of the sheet; tests hand in their own. */
export const sheetApi = {
  getEpisode,
  putEpisodeContent,
  postEpisodeApplyContent,
  postEpisodeRewrite,
  postEpisodeRevert,
  postEpisodeContinuityCheck,
  quoteEpisodeMedia,
  startEpisodeMedia,
  quoteEpisodeWholeclipRetake,
  postEpisodeWholeclipRetake,
  quoteGroupVideos,
  startGroupVideos,
  postEpisodeAssemble,
  exportArtifact,
  saveRemoteFile,
};
export type SheetApi = typeof sheetApi;

export interface SheetContext {
  projectRemoteId: number | undefined;
  instruction: string;
  consent: () => Promise<boolean>;
}

const hasMedia = (status: string | null | undefined) => !!status && status !== "none";

/** The production sheet's actions on top of the episode's sync record. */
export class ProductionSync extends EpisodeSync {
  constructor(
    key: string,
    episodeId: number,
    services: Omit<SyncServices, "getEpisode">,
    private readonly api: SheetApi = sheetApi,
  ) {
    super(key, episodeId, { ...services, getEpisode: api.getEpisode });
  }

  async saveScript() {
    const sent = this.state.draft;
    const trimmed = sent.trim();
    if (!trimmed) {
      this.patch({ error: { key: "drama:reader.editEmpty" } });
      return;
    }
    const outcome = await this.runAction("save", true, () =>
      this.api.putEpisodeContent(this.episodeId, trimmed),
    );
    if (!outcome) return;
    if (!outcome.ok) {
      this.patch({ error: messageLine(outcome.error) });
      this.report(outcome.error);
      return;
    }
    this.savedScript(sent, trimmed);
    const hint = (outcome.value as { complianceHint?: { message?: unknown } } | null)
      ?.complianceHint?.message;
    this.patch({
      complianceHint: typeof hint === "string" && hint.trim() ? hint : null,
      success: { key: "drama:reader.editSaved" },
    });
    void this.readEpisode();
    this.notifyParent();
  }

  openScriptConfirmation(kind: "apply" | "rewrite", price: number | undefined) {
    const detail = this.state.detail;
    if (!detail || this.state.running || this.state.busy) return;
    if (kind === "rewrite" && isScriptUnusable(detail)) {
      this.patch({ error: { key: scriptUnusableMessage(detail) } });
      return;
    }
    if (price === undefined) {
      this.patch({ error: { key: "drama:workflow.quoteFailed" } });
      return;
    }
    const force = detail.storyboards.some(
      (board) => hasMedia(board.imageStatus) || hasMedia(board.videoStatus),
    );
    this.patch({ confirmation: { kind, force, price } });
  }

  openRevert() {
    if (this.state.running || this.state.busy) return;
    this.patch({ confirmation: { kind: "revert" } });
  }

  closeConfirmation() {
    if (!this.state.busy) this.patch({ confirmation: null });
  }

  /** Asks for AI consent under its own marker; false on refusal or failure. */
  private async consented(consent: () => Promise<boolean>): Promise<boolean> {
    const outcome = await this.runAction("consent", false, consent);
    if (!outcome) return false;
    if (outcome.ok) return outcome.value;
    this.patch({ error: messageLine(outcome.error) });
    this.report(outcome.error);
    return false;
  }

  async confirm(context: SheetContext) {
    const confirmation = this.state.confirmation;
    if (!confirmation || this.state.running || this.state.busy) return;
    if (confirmation.kind === "media") {
      const gate = this.mediaGate();
      if (gate) return this.showGate(gate);
    }
    if (confirmation.kind !== "revert" && !(await this.consented(context.consent))) return;
    const id = this.episodeId;
    const project = context.projectRemoteId;
    switch (confirmation.kind) {
      case "apply":
        return this.runOperation(
          "apply",
          () => this.api.postEpisodeApplyContent(id, confirmation.force),
          { key: "drama:reader.applyStarted" },
        );
      case "rewrite":
        return this.runOperation(
          "rewrite",
          () => this.api.postEpisodeRewrite(id, context.instruction, confirmation.force),
          { key: "drama:common.generating" },
        );
      case "revert":
        return this.runOperation("revert", () => this.api.postEpisodeRevert(id), {
          key: "drama:reader.discarded",
        });
      case "media": {
        if (project === undefined) return;
        const { phase, mixByStar } = confirmation;
        return this.runOperation(
          "media",
          () => this.api.startEpisodeMedia(project, id, phase, mixByStar),
          {
            key:
              phase === "image"
                ? "drama:episodeReview.imagesStarted"
                : "drama:episodeReview.shootStarted",
          },
        );
      }
      case "retake": {
        if (project === undefined) return;
        const { group, hd, mode } = confirmation;
        return this.runOperation(
          "retake",
          () =>
            mode === "block"
              ? this.api.postEpisodeWholeclipRetake(id, group.index)
              : this.api.startGroupVideos(project, id, group.index, hd ? HD_OPTION : undefined),
          { key: "drama:common.generating" },
        );
      }
    }
  }

  async checkContinuity(consent: () => Promise<boolean>) {
    if (!this.canAct() || !(await this.consented(consent))) return;
    const outcome = await this.runAction("continuity", false, () =>
      this.api.postEpisodeContinuityCheck(this.episodeId),
    );
    if (!outcome) return;
    if (!outcome.ok) {
      this.patch({ error: messageLine(outcome.error) });
      this.report(outcome.error);
      return;
    }
    this.patch({ continuity: continuityOf(outcome.value) });
  }

  async quoteMedia(projectRemoteId: number | undefined, phase: MediaPhase, mixByStar: boolean) {
    if (projectRemoteId === undefined) return;
    const gate = this.mediaGate();
    if (gate) return this.showGate(gate);
    const outcome = await this.runAction("quote", false, () =>
      this.api.quoteEpisodeMedia(projectRemoteId, this.episodeId, phase, mixByStar),
    );
    if (!outcome) return;
    if (outcome.ok) {
      this.patch({ confirmation: { kind: "media", mixByStar, phase, quote: outcome.value } });
      return;
    }
    const fromError = mediaGateFromError(errorText(outcome.error));
    if (fromError) {
      this.showGate(fromError);
      void this.readEpisode();
    } else {
      this.patch({ error: messageLine(outcome.error, "drama:workflow.quoteFailed") });
    }
    this.report(outcome.error);
  }

  /** Quotes a reshoot; answers true when the service refused it for a real face. */
  async quoteRetake(
    projectRemoteId: number | undefined,
    group: WholeclipGroup,
    mode: "block" | "perShot",
    hd: boolean,
  ): Promise<boolean> {
    if (projectRemoteId === undefined) return false;
    const outcome = await this.runAction("retake-quote", false, () =>
      mode === "block"
        ? this.api.quoteEpisodeWholeclipRetake(this.episodeId, group.index)
        : this.api.quoteGroupVideos(
            projectRemoteId,
            this.episodeId,
            group.index,
            hd ? HD_OPTION : undefined,
          ),
    );
    if (!outcome) return false;
    if (outcome.ok) {
      const quote = outcome.value as MediaBatchQuote;
      this.patch({ confirmation: { kind: "retake", group, hd, mode, quote } });
      return false;
    }
    const realFace = (reasonOf(outcome.error) ?? "").includes("realface");
    this.patch({
      error: realFace
        ? { key: "drama:clip.realfaceBlockedBody" }
        : messageLine(outcome.error, "drama:workflow.quoteFailed"),
    });
    this.report(outcome.error);
    return realFace;
  }

  assemble(options: AssembleOptions, force: boolean) {
    return this.runOperation(
      "assembly",
      () => this.api.postEpisodeAssemble(this.episodeId, options, force),
      { key: "drama:assemble.queued" },
    );
  }

  /** Saves a finished result; answers how it went, or null when nothing was done. */
  async exportTarget(target: ExportTarget): Promise<"saved" | "failed" | null> {
    if (this.state.busy) return null;
    this.patch({ success: null });
    return this.saveFile("export", () => this.api.exportArtifact(target), true);
  }

  async saveShotVideo(
    shotId: number,
    url: string,
    name: string,
  ): Promise<"saved" | "failed" | null> {
    return this.saveFile(`save-video-${shotId}`, () => this.api.saveRemoteFile(url, name, "video"));
  }

  /** `announce`: the status line says how the save went, and where the file went. */
  private async saveFile(
    marker: string,
    save: () => Promise<SavedRemoteFile | null>,
    announce = false,
  ): Promise<"saved" | "failed" | null> {
    const outcome = await this.runAction(marker, false, save);
    if (!outcome) return null;
    if (!outcome.ok) {
      if (announce) this.patch({ error: { key: "desktop:works.saveFailed" } });
      this.report(outcome.error);
      return "failed";
    }
    if (outcome.value === null) return null;
    if (announce) {
      this.patch({ success: { key: "works.savedIn", values: savedPlaceOf(outcome.value.path) } });
    }
    return "saved";
  }
}

function continuityOf(value: unknown): ContinuityResult {
  const fields = (value ?? {}) as { consistent?: unknown; issues?: unknown };
  const issues = Array.isArray(fields.issues)
    ? fields.issues.map((entry: { episodeNo?: unknown; issue?: unknown }) => ({
        episodeNo: Number(entry?.episodeNo),
        issue: String(entry?.issue ?? ""),
      }))
    : [];
  return { consistent: fields.consistent === true || issues.length === 0, issues };
}
