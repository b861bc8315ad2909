import type { ReferralReward, ReferralStats } from "../api/types";

export const defaultReferralReward = 300;

/** The reward per friend: the service's rule when it is a number of 0 or more, else 300. */
export function referralRewardOf(stats: ReferralStats | null | undefined): number {
  const amount = (stats?.rules as { rewardAmount?: unknown } | undefined)?.rewardAmount;
  return typeof amount === "number" && Number.isFinite(amount) && amount >= 0
    ? amount
    : defaultReferralReward;
}

const positive = (value: unknown) =>
  typeof value === "number" && Number.isFinite(value) ? value : null;

/** The credits a redeemed code brought: amount, else credits, else reward, else 0. */
export function redeemedCredits(reply: ReferralReward | null | undefined): number {
  return positive(reply?.amount) ?? positive(reply?.credits) ?? positive(reply?.reward) ?? 0;
}

/** The notice after a redemption: the amount when there was one. */
export function redeemNotice(credits: number): { key: string; amount?: number } {
  return credits > 0
    ? { key: "mine:newbieBenefit.successMessage", amount: credits }
    : { key: "mine:newbieBenefit.claimedDesc" };
}

/** What a redemption input holds: upper case, at most 32 characters. */
export function cleanReferralInput(value: string): string {
  return value.toUpperCase().slice(0, 32);
}

/** The first letter of a friend's nickname, "?" without one. */
export function initialOf(nickname: unknown): string {
  const first = typeof nickname === "string" ? Array.from(nickname.trim())[0] : undefined;
  return first ?? "?";
}

const count = (value: unknown) => (typeof value === "number" && Number.isFinite(value) ? value : 0);

export function recordReward(record: {
  referrerReward?: unknown;
  conversionReward?: unknown;
}): number {
  return count(record.referrerReward) + count(record.conversionReward);
}
