import { useRef, type RefObject } from "react";
import { useTranslation } from "react-i18next";
import { Button, Dialog } from "../../ui";
import { budgetVerdict } from "./budget";
import type { BudgetConfirmation } from "./useCreationSubmit";

interface ConfirmLayerProps {
  confirmation: BudgetConfirmation;
  creating: boolean;
  error: string;
  onCancel: () => void;
  onConfirm: () => void;
  onSwitchToStep: () => void;
  onGetCredits?: () => void;
  /** The button that asked for the confirmation ("Action!"), which gets the focus back. */
  returnFocus: RefObject<HTMLButtonElement | null>;
}

/** The last look before anything is charged: the charge, later charges and the balance. */
export function ConfirmLayer({
  confirmation,
  creating,
  error,
  onCancel,
  onConfirm,
  onSwitchToStep,
  onGetCredits,
  returnFocus,
}: ConfirmLayerProps) {
  const { t } = useTranslation();
  const firstButton = useRef<HTMLButtonElement>(null);
  const { budget, balance, serverPrecheck, brief } = confirmation;
  const workflow = brief.workflow === "auto" ? "auto" : "step";
  const verdict = budgetVerdict(budget, workflow, balance, serverPrecheck);
  const credits = (n: number) => t("drama:common.creditsCount", { count: n, n });
  const have = serverPrecheck.kind === "blocked" ? serverPrecheck.balance : balance;

  let standing: { text: string; alert: boolean } | null = null;
  if (verdict.insufficient) {
    standing = {
      text: t("drama:creditPrecheck.body", { count: verdict.required ?? 0, have: have ?? 0 }),
      alert: true,
    };
  } else if (workflow === "step" && verdict.tight) {
    standing = {
      text: t("drama:creditPrecheck.tightNotice", {
        count: budget.total ?? 0,
        have: balance ?? 0,
        short: verdict.short ?? 0,
      }),
      alert: false,
    };
  } else if (balance !== null) {
    standing = { text: t("desktop:episodeBudget.balance", { count: balance }), alert: false };
  }

  return (
    <Dialog
      open
      onClose={() => {
        if (!creating) onCancel();
      }}
      layer="work-sheet"
      className="modal-dialog creation-confirm"
      title={t("desktop:episodeBudget.confirmTitle")}
      initialFocus={firstButton}
      returnFocus={returnFocus}
    >
      <div className="creation-confirm-body">
        <dl>
          <div className="creation-budget-row">
            <dt>{t("desktop:episodeBudget.currentCharge")}</dt>
            <dd>{budget.now === null ? "—" : credits(budget.now)}</dd>
          </div>
          {budget.total !== null && (
            <div className="creation-budget-row">
              <dt>{t("drama:create.ledgerEpisode")}</dt>
              <dd>{t("drama:firstShot.estTotal", { count: budget.total })}</dd>
            </div>
          )}
        </dl>
        <p className="creation-help">
          {budget.total !== null
            ? t("desktop:episodeBudget.laterCharge", {
                count: Math.max(0, budget.total - (budget.now ?? 0)),
              })
            : t("desktop:episodeBudget.estimateUnavailable")}
        </p>
        <p className="creation-help">
          {t(
            workflow === "auto"
              ? "desktop:episodeBudget.autoReady"
              : "desktop:episodeBudget.stepReady",
          )}
        </p>
        {standing && (
          <p
            className={standing.alert ? "creation-alert" : "creation-help"}
            role={standing.alert ? "alert" : undefined}
          >
            {standing.text}
          </p>
        )}
        {confirmation.raisedTo !== undefined && (
          <p className="creation-alert" role="alert">
            {t("desktop:episodeBudget.priceRose", { count: confirmation.raisedTo })}
          </p>
        )}
        {!confirmation.balanceFresh && (
          <p className="creation-help">{t("desktop:episodeBudget.balanceUnknown")}</p>
        )}
        {error && (
          <p className="creation-alert" role="alert">
            {error}
          </p>
        )}
      </div>
      <footer className="creation-form-actions">
        <button
          ref={firstButton}
          type="button"
          className="secondary-button"
          disabled={creating}
          onClick={onCancel}
        >
          {t("drama:common.cancel")}
        </button>
        {verdict.insufficient ? (
          onGetCredits && (
            <Button variant="primary" onClick={onGetCredits}>
              {t("drama:creditPrecheck.topUp")}
            </Button>
          )
        ) : (
          <Button
            variant="primary"
            busy={creating}
            busyLabel={t("drama:common.generating")}
            onClick={onConfirm}
          >
            {t("drama:common.confirm")}
          </Button>
        )}
      </footer>
      {workflow === "auto" && verdict.insufficient && (
        <button
          type="button"
          className="creation-link"
          disabled={creating}
          onClick={onSwitchToStep}
        >
          {t("drama:creditPrecheck.switchTo", { mode: t("drama:create.flowStep") })}
        </button>
      )}
      {workflow === "step" && verdict.tight && !verdict.insufficient && onGetCredits && (
        <button type="button" className="creation-link" onClick={onGetCredits}>
          {t("drama:creditPrecheck.topUp")}
        </button>
      )}
    </Dialog>
  );
}
