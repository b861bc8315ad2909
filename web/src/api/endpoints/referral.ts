import { apiGet, apiPost } from "../commands";
import { unwrapApiResult } from "../errors";
import type {
  ReferralCode,
  ReferralEligibility,
  ReferralRecord,
  ReferralReward,
  ReferralStats,
} from "../types";
import { encoded, fieldsOf, listOf, pageLimit } from "./reading";

const REFERRAL = "v1/users/referral";
const NO_CODE_YET = 40401;

/** The user's own code, or null while none was generated (whatever the status says). */
export async function getReferralMyCode(): Promise<ReferralCode | null> {
  const result = await apiGet(`${REFERRAL}/my-code`);
  if (fieldsOf(result.body).error === NO_CODE_YET) return null;
  return unwrapApiResult(result);
}

export async function postReferralGenerateCode(): Promise<ReferralCode> {
  return unwrapApiResult(await apiPost(`${REFERRAL}/generate-code`, {}));
}

export async function getReferralStats(): Promise<ReferralStats> {
  return unwrapApiResult(await apiGet(`${REFERRAL}/stats`));
}

export async function getReferralRecords(
  lastId: unknown = 0,
  limit = 30,
): Promise<{ hasMore: boolean; list: ReferralRecord[] }> {
  const path = `${REFERRAL}/records?lastId=${encoded(lastId)}&limit=${pageLimit(limit, 30)}`;
  const data = fieldsOf(unwrapApiResult(await apiGet(path)));
  return { hasMore: data.hasMore === true, list: listOf<ReferralRecord>(data.list) };
}

export async function getReferralCanUse(): Promise<ReferralEligibility> {
  return unwrapApiResult(await apiGet(`${REFERRAL}/can-use`));
}

export async function postReferralUseCode(code: string): Promise<ReferralReward> {
  const body = { code: code.trim().toUpperCase() };
  return unwrapApiResult(await apiPost(`${REFERRAL}/use-code`, body));
}
