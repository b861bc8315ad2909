import { useTranslation } from "react-i18next";
import { httpsUrl, Icon } from "../ui";
import { formatNumber, memberLevelKey, pointsBalance, profileName } from "./accountFormat";
import { useAccountCentre } from "./accountCentreState";

export function AccountSummary() {
  const { t } = useTranslation(["desktop", "common", "mine"]);
  const { profile, profileLoading } = useAccountCentre();
  const avatar = httpsUrl(profile?.avatar);
  const name = profileName(profile, profileLoading) ?? t("common:normal.loading");
  const level = memberLevelKey(profile?.member_level);
  const balance = pointsBalance(profile);
  return (
    <section className="account-summary" aria-busy={profileLoading}>
      <span className="account-avatar">
        {avatar ? <img src={avatar} alt="" /> : <Icon name="cast" size={22} />}
      </span>
      <div className="account-summary-name">
        <h2>{name}</h2>
        <small>{level ? t(level) : "—"}</small>
      </div>
      <div className="account-summary-points">
        <strong>{balance === null ? "—" : formatNumber(balance)}</strong>
        <small>{t("mine:pointsHistory.currentPoints")}</small>
      </div>
    </section>
  );
}
