import { describe, expect, it } from "vitest";
import type { ReferralStats } from "../api/types";
import { redeemedCredits, redeemNotice, referralRewardOf } from "./referral";

describe("referral rewards", () => {
  it.each([
    [{ rules: { rewardAmount: 500 } }, 500],
    [{ rules: { rewardAmount: 0 } }, 0],
    [{ rules: { rewardAmount: -5 } }, 300],
    [{ rules: { rewardAmount: "500" } }, 300],
    [{}, 300],
    [null, 300],
  ])("stats %j give %i", (stats, amount) => {
    expect(referralRewardOf(stats as unknown as ReferralStats)).toBe(amount);
  });

  it.each([
    [{ amount: 120, credits: 80 }, 120, "mine:newbieBenefit.successMessage"],
    [{ credits: 80 }, 80, "mine:newbieBenefit.successMessage"],
    [{ reward: 40 }, 40, "mine:newbieBenefit.successMessage"],
    [{}, 0, "mine:newbieBenefit.claimedDesc"],
    [null, 0, "mine:newbieBenefit.claimedDesc"],
  ])("redeeming %j brings %i", (reply, credits, key) => {
    expect(redeemedCredits(reply)).toBe(credits);
    expect(redeemNotice(credits).key).toBe(key);
  });
});
