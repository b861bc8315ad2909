import { afterEach, describe, expect, it } from "vitest";
import { installFakeShell } from "../../bridge/fakeShell";
import * as api from "./referral";
import { describeReplies, describeWrappers, resetShell } from "./testing";

afterEach(resetShell);

describeWrappers(api, [
  ["getReferralMyCode", () => api.getReferralMyCode(), ["GET", "v1/users/referral/my-code"]],
  [
    "postReferralGenerateCode",
    () => api.postReferralGenerateCode(),
    ["POST", "v1/users/referral/generate-code", {}],
  ],
  ["getReferralStats", () => api.getReferralStats(), ["GET", "v1/users/referral/stats"]],
  [
    "getReferralRecords",
    () => api.getReferralRecords(),
    ["GET", "v1/users/referral/records?lastId=0&limit=30"],
  ],
  ["getReferralCanUse", () => api.getReferralCanUse(), ["GET", "v1/users/referral/can-use"]],
  [
    "postReferralUseCode",
    () => api.postReferralUseCode("  ab12c "),
    ["POST", "v1/users/referral/use-code", { code: "AB12C" }],
  ],
]);

describeReplies([
  [
    "referral records",
    () => api.getReferralRecords(),
    { hasMore: 1, list: [{ id: 1 }] },
    { hasMore: false, list: [{ id: 1 }] },
  ],
]);

describe("reply shapes", () => {
  it.each([
    [{ status: 404, body: { error: 40401, message: "none" } }, null],
    [{ status: 200, body: { error: 0, data: { code: "AB12" } } }, { code: "AB12" }],
  ])("reads a referral code reply %j as %j", async (reply, answer) => {
    installFakeShell(() => reply);
    await expect(api.getReferralMyCode()).resolves.toEqual(answer);
  });
});
