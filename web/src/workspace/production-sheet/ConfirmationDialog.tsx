import { useTranslation } from "react-i18next";
import type { EpisodeDetail, WorkspaceEpisode, WorkspaceProject } from "../../api";
import { Button, useShellSession } from "../../ui";
import type { ProductionConfirmation, SheetState } from "./sheetState";
import type { EpisodeMediaProps, MediaState } from "./episode-media/mediaState";
import { SaveBeforeRewrite } from "./episode-media/SaveBeforeRewrite";
import { groupLabel } from "./episode-media/groupLabel";
import type { ProductionSync } from "./productionSync";

export interface ConfirmationDialogProps {
  sync: ProductionSync;
  state: SheetState;
  detail: EpisodeDetail;
  project: WorkspaceProject;
  episode: WorkspaceEpisode;
  instruction: string;
  media: MediaState;
  onMedia: EpisodeMediaProps["onMedia"];
}

type Texts = { kicker?: string; title: string; body: string };

function textsOf(
  t: (key: string, values?: Record<string, unknown>) => string,
  confirmation: ProductionConfirmation,
  boards: number,
): Texts {
  switch (confirmation.kind) {
    case "apply":
      return confirmation.force
        ? { title: t("drama:reader.applyConfirmTitle"), body: t("drama:reader.applyConfirmBody") }
        : { title: t("drama:reader.applyConfirmTitle"), body: t("drama:reader.applyDirty") };
    case "rewrite":
      return confirmation.force
        ? { title: t("drama:reader.rewriteForceTitle"), body: t("drama:reader.rewriteForceBody") }
        : { title: t("feedback.rewriteTitle"), body: t("feedback.rewriteBody") };
    case "revert":
      return { title: t("drama:reader.oldVersion"), body: t("production.revertWarning") };
    case "media": {
      const { quote, phase } = confirmation;
      const values = {
        shots: t("drama:common.shotsCount", { count: quote.shots ?? boards }),
        credits: t("drama:common.creditsCount", { count: quote.estimate }),
      };
      return {
        kicker: t("production.serverQuote"),
        title: t(phase === "image" ? "drama:workflow.stepImage" : "drama:workflow.stepVideo"),
        body: quote.provisional
          ? t("drama:episodeReview.estimateEpisodeProvisional", values)
          : t("production.quoteSummary", values),
      };
    }
    case "retake":
      return {
        kicker: t("drama:common.confirm"),
        title: groupLabel(t, confirmation.group),
        body: t(
          confirmation.mode === "perShot"
            ? "drama:blockRetake.perShotDescTag"
            : "drama:blockRetake.retakeDescTag",
        ),
      };
  }
}

/** The question before a paid or lasting action; Cancel has the focus. */
export function ConfirmationDialog(props: ConfirmationDialogProps) {
  const { sync, state, detail, project, instruction } = props;
  const { t } = useTranslation();
  const session = useShellSession();
  const confirmation = state.confirmation;
  if (!confirmation) return null;
  const busy = Boolean(state.busy);
  const texts = textsOf(t, confirmation, detail.storyboards.length);
  const quote = "quote" in confirmation ? confirmation.quote : null;
  const short =
    quote !== null && typeof quote.balance === "number" && quote.balance < quote.estimate;
  const gated = confirmation.kind === "media" && sync.mediaGate() !== null;
  const price =
    "price" in confirmation ? confirmation.price : quote !== null ? quote.estimate : null;
  const saving = state.busy === "export" || state.busy.startsWith("save-video-");
  const forced = "force" in confirmation && confirmation.force;

  const confirm = () =>
    void sync.confirm({
      projectRemoteId: project.remoteId,
      instruction,
      consent: session.onRequireAIConsent,
    });

  return (
    <div className="production-confirmation-backdrop">
      <div
        className="production-confirmation"
        role="alertdialog"
        aria-modal="true"
        aria-labelledby="production-confirmation-title"
      >
        {texts.kicker && <p className="section-kicker">{texts.kicker}</p>}
        <h3 id="production-confirmation-title">{texts.title}</h3>
        <p>{texts.body}</p>
        {quote && (
          <dl className="production-quote-ledger">
            <dt>{t("drama:workflow.budgetDue")}</dt>
            <dd>{t("drama:common.creditsCount", { count: quote.estimate })}</dd>
            <dt>{t("production.balance")}</dt>
            <dd>
              {typeof quote.balance === "number"
                ? t("drama:common.creditsCount", { count: quote.balance })
                : "—"}
            </dd>
          </dl>
        )}
        {short && <p className="warning-notice">{t("drama:workflow.reason_credits")}</p>}
        {forced && <SaveBeforeRewrite {...props} />}
        <div className="action-row">
          <Button autoFocus disabled={busy} onClick={() => sync.closeConfirmation()}>
            {t("drama:common.cancel")}
          </Button>
          <Button
            variant="primary"
            disabled={busy || state.running || short || gated}
            onClick={confirm}
          >
            {saving
              ? t("production.saveBeforeRewriteSaving")
              : busy
                ? t("drama:common.generating")
                : price === null
                  ? t("drama:common.confirm")
                  : t("production.confirmCredits", { count: price })}
          </Button>
        </div>
      </div>
    </div>
  );
}
