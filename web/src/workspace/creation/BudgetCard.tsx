import { useTranslation } from "react-i18next";
import type { BudgetVerdict, EpisodeBudget, Workflow } from "./budget";

interface BudgetCardProps {
  budget: EpisodeBudget;
  verdict: BudgetVerdict;
  loading: boolean;
  workflow: Workflow;
  balance: number | null;
}

/** What starting costs now and what the first episode will cost, beside the balance. */
export function BudgetCard({ budget, verdict, loading, workflow, balance }: BudgetCardProps) {
  const { t } = useTranslation();
  const credits = (n: number) => t("drama:common.creditsCount", { count: n, n });
  const struck = (list: number | null, price: number | null) =>
    list !== null && price !== null && list > price ? <s>{credits(list)}</s> : null;
  return (
    <section className="creation-budget" aria-label={t("drama:create.ledgerTitle")}>
      <dl>
        <div className="creation-budget-row">
          <dt>{t("desktop:episodeBudget.currentCharge")}</dt>
          <dd>
            {budget.now === null ? "—" : credits(budget.now)} {struck(budget.nowList, budget.now)}
          </dd>
        </div>
        <div className="creation-budget-row">
          <dt>{t("drama:create.ledgerEpisode")}</dt>
          <dd>
            {loading
              ? t("drama:firstShot.budgetLoading")
              : budget.total === null
                ? "—"
                : t("drama:firstShot.estTotal", { count: budget.total })}{" "}
            {!loading && struck(budget.totalList, budget.total)}
          </dd>
        </div>
      </dl>
      <p className="creation-budget-foot">
        {balance !== null
          ? t(workflow === "auto" ? "drama:create.ledgerFootAuto" : "drama:create.ledgerFootStep", {
              count: balance,
            })
          : t("desktop:episodeBudget.balanceUnknown")}
      </p>
      {!loading && budget.total === null && (
        <p className="creation-budget-foot">{t("desktop:episodeBudget.estimateUnavailable")}</p>
      )}
      {verdict.tight && (
        <p className="creation-budget-foot is-tight">
          {t(workflow === "auto" ? "drama:create.ledgerTightAuto" : "drama:create.ledgerTightStep")}
        </p>
      )}
    </section>
  );
}
