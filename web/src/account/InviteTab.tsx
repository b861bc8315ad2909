import { useEffect, useState } from "react";
import { useTranslation } from "react-i18next";
import {
  getReferralCanUse,
  getReferralMyCode,
  getReferralRecords,
  getReferralStats,
  postReferralGenerateCode,
  postReferralUseCode,
} from "../api";
import type { ReferralEligibility, ReferralRecord, ReferralStats } from "../api/types";
import { Icon, useServiceRead } from "../ui";
import { formatDateTime, formatNumber } from "./accountFormat";
import { useAccountCentre, useUnsaved } from "./accountCentreState";
import {
  cleanReferralInput,
  initialOf,
  recordReward,
  redeemedCredits,
  redeemNotice,
  referralRewardOf,
} from "./referral";
import { RedeemCard } from "./RedeemCard";
import { useNewAnswer } from "./useNewAnswer";

/** The product web site that invitations link to: a setting of the build, https only. */
function websiteOrigin(): string {
  const origin = import.meta.env.VITE_WEBSITE_ORIGIN as string | undefined;
  return origin?.startsWith("https://") ? origin.replace(/\/+$/, "") : "";
}

/** The user's invite code, statistics and records, and the redemption of a friend's code. */
export function InviteTab() {
  const { t } = useTranslation(["desktop", "common", "mine", "academy"]);
  const centre = useAccountCentre();
  const [code, setCode] = useState<string | null>(null);
  const [stats, setStats] = useState<ReferralStats | null>(null);
  const [records, setRecords] = useState<ReferralRecord[]>([]);
  const [eligibility, setEligibility] = useState<ReferralEligibility | null>(null);
  const [input, setInput] = useState("");
  const [serial, setSerial] = useState(0);
  const reward = referralRewardOf(stats);

  const redeeming = centre.busy;
  useUnsaved("invite", input.trim() !== "");

  // Code, statistics, records and eligibility together; each answer that came is applied.
  const read = useServiceRead(["invite", serial], () => {
    centre.setError("");
    return Promise.allSettled([
      getReferralMyCode(),
      getReferralStats(),
      getReferralRecords(),
      getReferralCanUse(),
    ]);
  });
  useNewAnswer(read.data, ([mine, stat, list, canUse]) => {
    if (mine.status === "fulfilled") setCode(mine.value?.code ?? null);
    if (stat.status === "fulfilled") setStats(stat.value);
    if (list.status === "fulfilled") setRecords(list.value.list);
    if (canUse.status === "fulfilled") setEligibility(canUse.value);
  });
  const failed =
    read.data && [read.data[0], read.data[1], read.data[2]].find((r) => r.status === "rejected");
  useEffect(() => {
    if (failed) centre.fail(failed.reason, t("mine:referral.generateFailed"));
  }, [failed]); // eslint-disable-line react-hooks/exhaustive-deps
  const loading = read.loading;

  const generate = () =>
    centre.write(async () => {
      centre.setError("");
      const made = await postReferralGenerateCode();
      if (!centre.isOpen()) return;
      setCode(made.code);
      centre.setNotice(t("mine:referral.generateSuccess"));
      setSerial((n) => n + 1);
    }, t("mine:referral.generateFailed"));

  // The profile re-read is part of the redemption: the button stays off until it is over.
  const redeem = async () => {
    if (!input.trim()) {
      centre.setError(t("mine:newbieBenefit.errorEmptyCode"));
      return;
    }
    await centre.write(async () => {
      centre.setError("");
      const credits = redeemedCredits(await postReferralUseCode(input));
      if (!centre.isOpen()) return;
      setInput("");
      setEligibility({ canUse: false });
      const notice = redeemNotice(credits);
      centre.setNotice(t(notice.key, { count: notice.amount }));
      await centre.onProfileChanged().catch(() => undefined);
    }, t("mine:newbieBenefit.errorDefault"));
  };

  const copy = async (invitation: boolean) => {
    if (!code) return;
    const text = invitation
      ? t("mine:referral.shareMessage", { count: reward, code, link: websiteOrigin() })
      : code;
    try {
      await navigator.clipboard.writeText(text);
      centre.setNotice(
        t(invitation ? "mine:referral.inviteMessageCopied" : "mine:referral.codeCopied"),
      );
    } catch (failure) {
      centre.fail(failure, t("common:normal.unknownError"));
    }
  };

  const count = (value: unknown) => (typeof value === "number" ? value : 0);
  return (
    <section className="account-invite">
      <header className="account-tab-header">
        <div>
          <p className="section-kicker">{t("mine:referral.inviteBannerSubtitle")}</p>
          <h3>{t("mine:referral.inviteBannerTitle")}</h3>
        </div>
      </header>
      <dl className="account-invite-stats">
        <div>
          <dt>{t("mine:referral.invitedFriends")}</dt>
          <dd>{formatNumber(count(stats?.totalReferrals))}</dd>
        </div>
        <div>
          <dt>{t("mine:referral.totalEarned")}</dt>
          <dd>{formatNumber(count(stats?.totalRewardsEarned))}</dd>
        </div>
      </dl>
      <div className="account-invite-rules">
        <strong>{t("mine:referral.rewardRules")}</strong>
        <p>
          {t("mine:referral.rule1Title")} · {t("mine:referral.rule1Desc", { count: reward })}
        </p>
        <span className="account-invite-badge">+{reward} × 2</span>
      </div>
      {eligibility?.canUse === true && (
        <RedeemCard
          hoursRemaining={eligibility.hoursRemaining}
          value={input}
          redeeming={redeeming}
          onChange={(value) => setInput(cleanReferralInput(value))}
          onSubmit={() => void redeem()}
        />
      )}
      <div className="account-invite-code-card">
        <strong>{t("mine:referral.yourInviteCode")}</strong>
        {loading ? (
          <span className="loading-spinner" aria-label={t("common:normal.loading")} />
        ) : code ? (
          <div className="account-invite-code-row">
            <button type="button" className="account-invite-code" onClick={() => void copy(false)}>
              {code}
            </button>
            <button type="button" className="secondary-button" onClick={() => void copy(false)}>
              {t("academy:lab.copy")}
            </button>
            <button type="button" className="primary-button" onClick={() => void copy(true)}>
              {t("mine:referral.copyAndInvite")}
            </button>
          </div>
        ) : (
          <div className="account-invite-code-row">
            <p>{t("mine:referral.noCodeHint")}</p>
            <button
              type="button"
              className="primary-button"
              disabled={centre.busy}
              onClick={() => void generate()}
            >
              <Icon name="plus" size={15} />
              {t("mine:referral.generateCode")}
            </button>
          </div>
        )}
      </div>
      {records.length > 0 && (
        <ul className="account-invite-records">
          {records.map((record) => (
            <li key={record.id}>
              <span className="account-invite-avatar">{initialOf(record.refereeNickname)}</span>
              <div>
                <strong>{record.refereeNickname}</strong>
                <small>{formatDateTime(record.createdAt)}</small>
              </div>
              <span className="account-invite-reward">+{recordReward(record)}</span>
              <small>
                {Number(record.conversionStatus) === 1
                  ? t("mine:referral.memberActivated")
                  : t("mine:referral.registered")}
              </small>
            </li>
          ))}
        </ul>
      )}
    </section>
  );
}
