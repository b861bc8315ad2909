import { useTranslation } from "react-i18next";

export interface RedeemCardProps {
  hoursRemaining?: number;
  value: string;
  redeeming: boolean;
  onChange: (value: string) => void;
  onSubmit: () => void;
}

/** A new account's welcome bonus: a friend's invite code for credits. */
export function RedeemCard({
  hoursRemaining,
  value,
  redeeming,
  onChange,
  onSubmit,
}: RedeemCardProps) {
  const { t } = useTranslation(["common", "mine"]);
  return (
    <form
      className="account-redeem-card"
      onSubmit={(event) => {
        event.preventDefault();
        onSubmit();
      }}
    >
      <span className="account-invite-badge">{t("mine:newbieBenefit.newTag")}</span>
      <strong>{t("mine:newbieBenefit.cardTitle")}</strong>
      <p>{t("mine:newbieBenefit.cardSubtitle")}</p>
      {typeof hoursRemaining === "number" && (
        <small>{t("mine:newbieBenefit.timeRemaining", { count: hoursRemaining })}</small>
      )}
      <div className="account-redeem-row">
        <input
          value={value}
          maxLength={32}
          autoComplete="off"
          aria-label={t("mine:newbieBenefit.inputPlaceholder")}
          placeholder={t("mine:newbieBenefit.inputPlaceholder")}
          onChange={(event) => onChange(event.target.value)}
        />
        <button type="submit" className="primary-button" disabled={redeeming || !value.trim()}>
          {redeeming ? t("common:normal.loading") : t("mine:newbieBenefit.submitButton")}
        </button>
      </div>
    </form>
  );
}
