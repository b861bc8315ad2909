import {
  accountBindApple,
  accountSendEmailCode,
  accountSendPhoneCode,
  apiGet,
  apiPost,
  selectAndUploadAvatar,
} from "../commands";
import { unwrapApiResult } from "../errors";
import type { UserBindings, UserProfile } from "../types";
import { fieldsOf } from "./reading";

export async function getUserInfo(): Promise<UserProfile> {
  return unwrapApiResult(await apiGet("v1/users/get_user_info"));
}

export async function getCheckUserBind(): Promise<UserBindings> {
  return unwrapApiResult(await apiGet("v1/users/check_user_bind"));
}

export async function bindAppleAccount(): Promise<unknown> {
  return unwrapApiResult(await accountBindApple());
}

export async function postUpdateProfile(body: {
  gender: number;
  nick_name: string;
}): Promise<void> {
  unwrapApiResult(
    await apiPost("v1/users/update_profile", {
      gender: body.gender,
      nick_name: body.nick_name,
    }),
  );
}

/** The new avatar's address, or null when the picker was cancelled. */
export async function uploadAvatar(): Promise<unknown> {
  const upload = await selectAndUploadAvatar();
  if (!upload) return null;
  return fieldsOf(unwrapApiResult(upload.response)).avatar;
}

export async function requestEmailChangeCode(email: string): Promise<void> {
  unwrapApiResult(await accountSendEmailCode(email));
}

export async function requestPhoneChangeCode(phone: string): Promise<void> {
  unwrapApiResult(await accountSendPhoneCode(phone));
}

export async function postChangeEmail(email: string, code: string): Promise<void> {
  const body = { code: code.trim(), email: email.trim().toLowerCase() };
  unwrapApiResult(await apiPost("v1/users/change_email", body));
}

export async function postChangePhone(phone: string, code: string): Promise<void> {
  const body = { code: code.trim(), phoneNumber: phone.trim() };
  unwrapApiResult(await apiPost("v1/users/change_phone", body));
}

export async function postAppAccountClose(): Promise<unknown> {
  return unwrapApiResult(await apiPost("v1/users/app_account/close", {}));
}

export async function postAppAccountCancelClose(): Promise<unknown> {
  return unwrapApiResult(await apiPost("v1/users/app_account/cancel_close", {}));
}
