import { useCallback, useState } from "react";
import { getEpisodeCostEstimate, refusalLine, type CreationRequest } from "../../api";
import type { CostEstimate } from "../../api/types";
import {
  budgetVerdict,
  creationPricesOf,
  fallbackPriceOf,
  localEpisodeBudget,
  mergeQuotedBudget,
  serverPrecheckOf,
  type BudgetRequest,
  type EpisodeBudget,
  type ServerPrecheck,
} from "./budget";
import { isReady, notesTooLong } from "./formModel";
import { estimateKey, estimateParams, refreshBalance } from "./quote";
import type { CreationFormModel } from "./useCreationForm";

/** The open confirmation layer. */
export interface BudgetConfirmation {
  brief: CreationRequest;
  budget: EpisodeBudget;
  balance: number | null;
  balanceFresh: boolean;
  serverPrecheck: ServerPrecheck;
  /** The request's JSON when the layer was made; any other request closes it. */
  formKey: string;
  /** The charge rose after the user confirmed a lower one: it is shown and confirmed again. */
  raisedTo?: number;
}

export function budgetRequestOf(request: CreationRequest): BudgetRequest {
  return {
    mode: request.mode ?? "interactive",
    workflow: request.workflow ?? "step",
    artStyle: request.artStyle,
    episodeLength: request.episodeLength ?? "short",
    videoResolution: request.videoResolution ?? "480p",
  };
}

const nonNegative = (value: unknown): value is number =>
  typeof value === "number" && Number.isFinite(value) && value >= 0;

/** Whether the charge asked now is above the one the user confirmed (both known). */
const chargeRose = (confirmed: number | null, asked: number | null) =>
  confirmed !== null && asked !== null && asked > confirmed;

/** A quote, or null when the service did not give one in time. */
function quoteFor(request: CreationRequest, workflow: "step" | "auto") {
  return getEpisodeCostEstimate(estimateParams(budgetRequestOf(request), workflow)).catch(
    () => null,
  );
}

/**
 * The primary button and the confirmation layer: a fresh quote and balance before the layer
 * opens, and again before Confirm creates, so that nothing is charged on figures for another
 * request.
 */
export function useCreationSubmit(
  form: CreationFormModel,
  cardQuote: CostEstimate | null,
  quoteCache: Map<string, CostEstimate>,
  focusIdea: () => void,
) {
  const { t, session, state, request, formKey, latestKey, busy, runSubmit, setError } = form;
  const [layer, setConfirmation] = useState<BudgetConfirmation | null>(null);
  // The layer belongs to one request: an edit closes it.
  const confirmation = layer?.formKey === formKey ? layer : null;
  const [layerError, setLayerError] = useState("");
  const changed = useCallback((key: string) => latestKey.current !== key, [latestKey]);
  const formChanged = t("desktop:episodeBudget.formChanged");

  const localBudgetOf = useCallback(
    (brief: CreationRequest) => {
      const budgetRequest = budgetRequestOf(brief);
      const fallback = fallbackPriceOf(creationPricesOf(form.catalog), budgetRequest);
      return localEpisodeBudget(budgetRequest, form.catalog, fallback);
    },
    [form.catalog],
  );

  /** The imported document may have expired while the user read the budget. */
  const documentExpired = useCallback(() => {
    if (!state.document || state.document.expiresAt > Date.now()) return false;
    setConfirmation(null);
    setError(t("drama:common.netRetry"));
    form.dropDocument();
    return true;
  }, [state.document, setError, t, form]);

  const failWith = useCallback(
    (failure: unknown, show: (text: string) => void) => {
      const line = refusalLine(failure, "drama:common.netRetry");
      show("text" in line ? line.text : t(line.key, line.values));
      session.onError(failure);
    },
    [t, session],
  );

  /** Hands the request to the root; the key stays while the same request is retried. */
  const create = useCallback(
    async (brief: CreationRequest, key: string, isCurrent: () => boolean) => {
      const created = await session.submitCreation(brief, form.keyFor(key), isCurrent);
      if (created === false || !isCurrent()) return;
      form.update({ idea: "", document: null, mapping: { episodes: [], lengths: [] } });
      setConfirmation(null);
      form.renewKey();
    },
    [form, session],
  );

  const rememberBalance = useCallback(
    (fresh: number | null, quote: CostEstimate | null, previous: number | null) => {
      const balance = fresh ?? (nonNegative(quote?.balance) ? quote.balance : null) ?? previous;
      if (nonNegative(balance)) form.setBalance(balance);
      return {
        balance,
        balanceFresh: fresh !== null || nonNegative(quote?.balance),
      };
    },
    [form],
  );

  const openLayer = useCallback(
    (brief: CreationRequest, key: string, quote: CostEstimate | null, local: EpisodeBudget) => {
      const budgetRequest = budgetRequestOf(brief);
      if (quote)
        quoteCache.set(estimateKey(budgetRequest, form.catalog, budgetRequest.workflow), quote);
      return {
        brief,
        budget: mergeQuotedBudget(quote, budgetRequest.mode, local),
        serverPrecheck: quote ? serverPrecheckOf(quote) : ({ kind: "unknown" } as const),
        formKey: key,
      };
    },
    [quoteCache, form.catalog],
  );

  const quoteAndConfirm = useCallback(
    async (brief: CreationRequest, key: string, isCurrent: () => boolean) => {
      const [quote, fresh] = await Promise.all([
        quoteFor(brief, budgetRequestOf(brief).workflow),
        refreshBalance(),
      ]);
      if (!isCurrent()) return;
      if (changed(key)) {
        setError(formChanged);
        return;
      }
      const local = localBudgetOf(brief);
      const layer = openLayer(brief, key, quote, local);
      if (!quote) layer.budget = mergeQuotedBudget(cardQuote, budgetRequestOf(brief).mode, local);
      const opened = { ...layer, ...rememberBalance(fresh, quote, form.balance) };
      return () => {
        setLayerError("");
        setConfirmation(opened);
      };
    },
    [
      changed,
      setError,
      formChanged,
      localBudgetOf,
      openLayer,
      cardQuote,
      rememberBalance,
      form.balance,
    ],
  );

  const anyBusy = busy.quoting || busy.creating || busy.parsing || busy.polishing;

  const submit = useCallback(async () => {
    if (form.guided && form.step !== 2) return;
    if (busy.quoting || busy.creating) return;
    if (!isReady(state, form)) {
      focusIdea();
      return;
    }
    if (documentExpired()) return;
    if (notesTooLong(state) || busy.parsing || busy.polishing) return;
    const brief = request;
    const key = formKey;
    if (!form.connected) {
      await runSubmit("creating", async () => {
        setError("");
        const isCurrent = form.currentTest();
        try {
          await create(brief, key, isCurrent);
        } catch (failure) {
          if (isCurrent()) failWith(failure, setError);
        }
      });
      return;
    }
    await runSubmit("quoting", () => {
      setError("");
      return quoteAndConfirm(brief, key, form.currentTest());
    });
  }, [
    form,
    busy,
    state,
    request,
    formKey,
    focusIdea,
    documentExpired,
    setError,
    runSubmit,
    create,
    failWith,
    quoteAndConfirm,
  ]);

  const closeLayer = useCallback(() => {
    if (busy.creating || busy.quoting) return;
    setConfirmation(null);
  }, [busy]);

  const confirm = useCallback(async () => {
    const layer = confirmation;
    if (!layer || busy.creating || busy.quoting) return;
    if (changed(layer.formKey)) {
      setConfirmation(null);
      setError(formChanged);
      return;
    }
    if (documentExpired()) return;
    await runSubmit("creating", async () => {
      const isCurrent = form.currentTest();
      setLayerError("");
      try {
        if (!(await session.onRequireAIConsent()) || !isCurrent()) return;
        const workflow = budgetRequestOf(layer.brief).workflow;
        const [quote, fresh] = await Promise.all([
          quoteFor(layer.brief, workflow),
          refreshBalance(),
        ]);
        if (!isCurrent()) return;
        if (changed(layer.formKey)) {
          setConfirmation(null);
          setError(formChanged);
          return;
        }
        const confirmed = budgetVerdict(
          layer.budget,
          workflow,
          layer.balance,
          layer.serverPrecheck,
        ).required;
        const rebuilt: BudgetConfirmation = {
          ...layer,
          raisedTo: undefined,
          budget: mergeQuotedBudget(quote, budgetRequestOf(layer.brief).mode, layer.budget),
          serverPrecheck: quote ? serverPrecheckOf(quote) : layer.serverPrecheck,
          ...rememberBalance(fresh, quote, layer.balance),
        };
        const verdict = budgetVerdict(
          rebuilt.budget,
          workflow,
          rebuilt.balance,
          rebuilt.serverPrecheck,
        );
        // Never more than the figure the user confirmed: a higher one waits for another Confirm.
        if (!verdict.insufficient && chargeRose(confirmed, verdict.required)) {
          rebuilt.raisedTo = verdict.required ?? undefined;
        }
        setConfirmation(rebuilt);
        if (verdict.insufficient || rebuilt.raisedTo !== undefined) return;
        await create(layer.brief, layer.formKey, isCurrent);
      } catch (failure) {
        if (isCurrent()) failWith(failure, setLayerError);
      }
    });
  }, [
    confirmation,
    busy,
    changed,
    documentExpired,
    form,
    runSubmit,
    setError,
    formChanged,
    session,
    rememberBalance,
    create,
    failWith,
  ]);

  const switchToStep = useCallback(async () => {
    const layer = confirmation;
    if (!layer || busy.creating || busy.quoting) return;
    if (changed(layer.formKey)) {
      setConfirmation(null);
      setError(formChanged);
      return;
    }
    const brief: CreationRequest = { ...layer.brief, workflow: "step" };
    const key = JSON.stringify(brief);
    await runSubmit("quoting", async () => {
      form.update({ workflow: "step" });
      setConfirmation(null);
      const isCurrent = form.currentTest();
      const [quote, fresh] = await Promise.all([quoteFor(brief, "step"), refreshBalance()]);
      if (!isCurrent()) return;
      if (changed(key)) {
        setError(formChanged);
        return;
      }
      const opened = {
        ...openLayer(brief, key, quote, layer.budget),
        ...rememberBalance(fresh, quote, form.balance),
      };
      return () => {
        setLayerError("");
        setConfirmation(opened);
      };
    });
  }, [
    confirmation,
    busy,
    changed,
    setError,
    formChanged,
    form,
    runSubmit,
    openLayer,
    rememberBalance,
  ]);

  return {
    confirmation,
    layerError,
    anyBusy,
    submit,
    confirm,
    closeLayer,
    switchToStep,
    localBudgetOf,
  };
}
