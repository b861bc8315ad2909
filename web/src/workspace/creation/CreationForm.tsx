import { useCallback, useRef } from "react";
import { Button, Dialog, useShellOpeners, type RegistryDialogProps } from "../../ui";
import { BudgetCard } from "./BudgetCard";
import { ConfirmLayer } from "./ConfirmLayer";
import { GuidedSteps } from "./GuidedSteps";
import { IdeaFields } from "./IdeaFields";
import { SettingsFields } from "./SettingsFields";
import { useCardEstimate } from "./useCardEstimate";
import { useCreationForm } from "./useCreationForm";
import { budgetRequestOf, useCreationSubmit } from "./useCreationSubmit";
import { isReady, notesTooLong } from "./formModel";
import { budgetVerdict, mergeQuotedBudget } from "./budget";
import type { CreationFormArgs } from "./formArgs";
const noArgs: CreationFormArgs = {};

// In this order: later sheets refine the looks set by earlier ones.
import "./styles/form.css";
import "./styles/choices.css";
import "./styles/budget.css";
import "./styles/document.css";
import "./styles/guided.css";
import "./styles/languages.css";

/** Every opening starts afresh (the registry draws each opening anew) from its arguments. */
export default function CreationForm({
  open,
  onClose,
  args,
}: RegistryDialogProps<CreationFormArgs>) {
  const form = useCreationForm(open, args ?? noArgs);
  const { openDialog } = useShellOpeners();
  const { t, state, guided, connected, busy } = form;
  const ideaRef = useRef<HTMLTextAreaElement>(null);
  const actionButton = useRef<HTMLButtonElement>(null);
  const focusIdea = useCallback(() => ideaRef.current?.focus(), []);

  const budgetRequest = budgetRequestOf(form.request);
  const card = useCardEstimate(budgetRequest, form.catalog, open && connected);
  const submission = useCreationSubmit(form, card.estimate.quote, card.cache, focusIdea);

  const local = submission.localBudgetOf(form.request);
  const settling = card.estimate.state === "loading";
  const cardBudget = mergeQuotedBudget(
    card.estimate.quote,
    budgetRequest.mode,
    settling ? { ...local, total: null, totalList: null } : local,
  );
  const cardVerdict = budgetVerdict(cardBudget, budgetRequest.workflow, form.balance, {
    kind: "unknown",
  });

  const holding = busy.quoting || busy.creating;
  const close = () => {
    if (holding) return;
    onClose();
  };

  const onLastStep = !guided || form.step === 2;
  const ready = isReady(state, form);
  const disabled =
    !ready || notesTooLong(state) || submission.anyBusy || (connected && cardBudget.now === null);
  const primaryLabel = busy.quoting
    ? t("drama:firstShot.budgetLoading")
    : busy.creating
      ? t("drama:common.generating")
      : !connected
        ? t("desktop:creation.createDraft")
        : state.source === "novel"
          ? t("drama:create.startNovel")
          : t("drama:create.start");

  return (
    <Dialog
      open={open}
      onClose={close}
      layer="backdrop"
      className="modal-dialog creation-form"
      kicker="SORVANTA CREATE"
      title={guided ? t("drama:home.ctaDrama") : t("drama:home.ctaDirector")}
      description={guided ? t("drama:home.ctaDramaSub") : t("drama:home.ctaDirectorSub")}
      initialFocus={guided ? undefined : ideaRef}
    >
      <div className="creation-body" inert={holding || submission.confirmation !== null}>
        {guided ? (
          <GuidedSteps form={form} ideaRef={ideaRef} />
        ) : (
          <IdeaFields form={form} ideaRef={ideaRef} />
        )}
        {onLastStep && <SettingsFields form={form} />}
        {onLastStep &&
          (connected ? (
            <BudgetCard
              budget={cardBudget}
              verdict={cardVerdict}
              loading={settling}
              workflow={budgetRequest.workflow}
              balance={form.balance}
            />
          ) : (
            <p className="creation-local-note">{t("desktop:creation.localDraft")}</p>
          ))}
      </div>
      {form.error && (
        <p className="creation-error" role="alert">
          {form.error}
        </p>
      )}
      <footer className="creation-footer">
        {onLastStep && connected && (
          <p className="creation-footer-hint">
            {cardBudget.now === null
              ? t("drama:workflow.quoteFailed")
              : t("drama:create.estimateHint", { count: cardBudget.now })}
          </p>
        )}
        <div className="creation-form-actions">
          {guided && form.step > 0 && (
            <Button disabled={holding} onClick={() => form.goToStep(form.step - 1)}>
              {t("desktop:common.back")}
            </Button>
          )}
          <Button disabled={holding} onClick={close}>
            {t("drama:common.cancel")}
          </Button>
          {guided && form.step === 1 && (
            <Button
              onClick={() => {
                form.update({ useCast: false, castCharacter: null });
                form.goToStep(2);
              }}
            >
              {t("drama:casting.skip")}
            </Button>
          )}
          {onLastStep ? (
            <Button
              ref={actionButton}
              variant="primary"
              disabled={disabled}
              onClick={() => void submission.submit()}
            >
              {primaryLabel}
            </Button>
          ) : (
            <Button variant="primary" onClick={() => form.goToStep(form.step + 1)}>
              {t("desktop:common.continue")}
            </Button>
          )}
        </div>
      </footer>
      {submission.confirmation && (
        <ConfirmLayer
          confirmation={submission.confirmation}
          creating={busy.creating}
          error={submission.layerError}
          onCancel={submission.closeLayer}
          returnFocus={actionButton}
          onConfirm={() => void submission.confirm()}
          onSwitchToStep={() => void submission.switchToStep()}
          onGetCredits={() => openDialog("connection")}
        />
      )}
    </Dialog>
  );
}
