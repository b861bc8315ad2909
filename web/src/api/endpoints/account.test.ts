import { afterEach, describe, expect, it } from "vitest";
import { installFakeShell } from "../../bridge/fakeShell";
import * as api from "./account";
import { describeUploads, describeWrappers, picked, resetShell } from "./testing";

afterEach(resetShell);

describeWrappers(
  api,
  [
    ["getUserInfo", () => api.getUserInfo(), ["GET", "v1/users/get_user_info"]],
    ["getCheckUserBind", () => api.getCheckUserBind(), ["GET", "v1/users/check_user_bind"]],
    [
      "postUpdateProfile",
      () => api.postUpdateProfile({ gender: 1, nick_name: "Mia" }),
      ["POST", "v1/users/update_profile", { gender: 1, nick_name: "Mia" }],
    ],
    [
      "postChangeEmail",
      () => api.postChangeEmail(" Mia@Example.COM ", " 123 "),
      ["POST", "v1/users/change_email", { code: "123", email: "mia@example.com" }],
    ],
    [
      "postChangePhone",
      () => api.postChangePhone(" 13800 ", " 9 "),
      ["POST", "v1/users/change_phone", { code: "9", phoneNumber: "13800" }],
    ],
    [
      "postAppAccountClose",
      () => api.postAppAccountClose(),
      ["POST", "v1/users/app_account/close", {}],
    ],
    [
      "postAppAccountCancelClose",
      () => api.postAppAccountCancelClose(),
      ["POST", "v1/users/app_account/cancel_close", {}],
    ],
  ],
  ["bindAppleAccount", "requestEmailChangeCode", "requestPhoneChangeCode", "uploadAvatar"],
);

describeUploads(
  [["avatar", () => api.uploadAvatar(), picked({ avatar: "a" }), "a"]],
  [["avatar", () => api.uploadAvatar()]],
);

describe("contact changes and the Apple binding", () => {
  it("checks contact-change code replies and the Apple binding", async () => {
    const shell = installFakeShell(() => ({
      status: 200,
      body: { error: 0, data: { bound: true } },
    }));
    await expect(api.requestEmailChangeCode("a@b.c")).resolves.toBeUndefined();
    await expect(api.bindAppleAccount()).resolves.toEqual({ bound: true });
    installFakeShell(() => ({ status: 200, body: { error: 42, message: "Too often" } }));
    await expect(api.requestPhoneChangeCode("138")).rejects.toThrow("Too often");
    expect(shell.calls.map((call) => call.command)).toEqual([
      "account_send_email_code",
      "account_bind_apple",
    ]);
  });
});
