import { useTranslation } from "react-i18next";
import type { EpisodeDetail } from "../../api";
import { useDisplayFormat } from "../../i18n";
import { Button, useShellSession } from "../../ui";
import {
  isScriptRolledBack,
  isScriptUnusable,
  SCRIPT_LIMIT,
  scriptUnusableMessage,
} from "./episodeRules";
import type { SheetState } from "./sheetState";
import type { ProductionSync } from "./productionSync";

const chips = [
  "drama:reader.rewriteChipTighter",
  "drama:reader.rewriteChipConflict",
  "drama:reader.rewriteChipHappyEnd",
];
const rolledBackKeys = ["productionStatus.applyRolledBack", "productionStatus.rewriteRolledBack"];

export interface ScriptTabProps {
  sync: ProductionSync;
  state: SheetState;
  detail: EpisodeDetail;
  rewritePrice: number | undefined;
  instruction: string;
  onInstruction: (instruction: string) => void;
}

/** The script: edit and save it, apply the edits, have it rewritten, restore or check it. */
export function ScriptTab({
  sync,
  state,
  detail,
  rewritePrice,
  instruction,
  onInstruction,
}: ScriptTabProps) {
  const { t } = useTranslation();
  const locked = Boolean(state.busy) || state.running;
  const stored = (detail.episode.content ?? "").trim();
  const draft = state.draft.trim();
  const saving = state.busy === "save";
  const shownError = state.error && "key" in state.error ? state.error.key : "";
  const rolledBack =
    isScriptRolledBack(detail) && !state.running && !rolledBackKeys.includes(shownError);
  const session = useShellSession();
  const { counter } = useDisplayFormat();

  return (
    <div className="production-script-tab">
      <section className="script-editor">
        <header>
          <h3>{t("drama:reader.editTitle")}</h3>
          <span
            className={
              state.draft.length > SCRIPT_LIMIT
                ? "production-char-count is-over"
                : "production-char-count"
            }
          >
            {counter(state.draft.length, SCRIPT_LIMIT)}
          </span>
        </header>
        <p className="notice">{t("production.manualEditFree")}</p>
        {state.newerScript && (
          <p className="warning-notice" role="status">
            {t("productionStatus.newScriptAvailable")}{" "}
            <button type="button" className="link-button" onClick={() => sync.loadLatest()}>
              {t("productionStatus.loadLatest")}
            </button>
          </p>
        )}
        {state.complianceHint && <p className="warning-notice">{state.complianceHint}</p>}
        {rolledBack && (
          <p className="warning-notice">{t("productionStatus.lastRewriteRolledBack")}</p>
        )}
        <textarea
          aria-label={t("drama:reader.editTitle")}
          value={state.draft}
          maxLength={SCRIPT_LIMIT}
          rows={12}
          onChange={(event) => sync.setDraft(event.target.value)}
        />
        <div className="action-row">
          <Button
            variant="primary"
            disabled={locked || draft === stored}
            busy={saving}
            busyLabel={t("drama:common.generating")}
            onClick={() => void sync.saveScript()}
          >
            {t("drama:reader.editSave")}
          </Button>
          {detail.episode.contentDirty && (
            <Button
              disabled={locked}
              onClick={() => sync.openScriptConfirmation("apply", rewritePrice)}
            >
              {rewritePrice === undefined
                ? t("drama:reader.applyDirty")
                : t("drama:reader.applyCta", { count: rewritePrice })}
            </Button>
          )}
        </div>
      </section>
      {isScriptUnusable(detail) ? (
        <p className="warning-notice">{t(scriptUnusableMessage(detail))}</p>
      ) : (
        <section className="script-rewrite">
          <header>
            <h3>{t("drama:reader.rewrite")}</h3>
            <span className="production-price-tag">
              {rewritePrice === undefined
                ? t("drama:workflow.quoteFailed")
                : t("drama:common.creditsCount", { count: rewritePrice })}
            </span>
          </header>
          <textarea
            aria-label={t("drama:reader.rewrite")}
            placeholder={t("drama:reader.rewritePlaceholder")}
            value={instruction}
            rows={2}
            onChange={(event) => onInstruction(event.target.value)}
          />
          <div className="chip-row">
            {chips.map((chip) => (
              <button
                key={chip}
                type="button"
                className="chip is-small"
                onClick={() => onInstruction(t(chip))}
              >
                {t(chip)}
              </button>
            ))}
          </div>
          <div className="action-row">
            <Button
              disabled={locked}
              onClick={() => void sync.checkContinuity(session.onRequireAIConsent)}
            >
              {t("drama:episodeReview.checkContinuity")}
            </Button>
            {detail.episode.previousContent && (
              <Button disabled={locked} onClick={() => sync.openRevert()}>
                {t("drama:reader.discard")}
              </Button>
            )}
            <Button
              variant="primary"
              disabled={locked || rewritePrice === undefined}
              onClick={() => sync.openScriptConfirmation("rewrite", rewritePrice)}
            >
              {t("drama:reader.rewrite")}
            </Button>
          </div>
        </section>
      )}
      {state.continuity && (
        <section className="production-continuity-result" aria-live="polite">
          <h3>{t("drama:episodeReview.continuityTitle")}</h3>
          {state.continuity.issues.length === 0 ? (
            <p>{t("drama:episodeReview.continuityOk")}</p>
          ) : (
            <ul>
              {state.continuity.issues.map((issue, index) => (
                <li key={index}>
                  {t("drama:episodeReview.continuityIssue", {
                    n: issue.episodeNo,
                    issue: issue.issue,
                  })}
                </li>
              ))}
            </ul>
          )}
        </section>
      )}
      {detail.episode.previousContent && (
        <details className="production-previous-script">
          <summary>{t("drama:reader.oldVersion")}</summary>
          <pre>{detail.episode.previousContent}</pre>
        </details>
      )}
    </div>
  );
}
