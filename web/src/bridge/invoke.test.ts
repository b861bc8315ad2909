import { afterEach, describe, expect, it, vi } from "vitest";
import { installFakeShell } from "./fakeShell";
import {
  hasPendingNativeOperation,
  invokeCommand,
  isTrackedCommand,
  tryPrepareForRestart,
} from "./invoke";
import { invokeShell, isDesktopShell } from "./shell";

interface Deferred {
  resolve(value: unknown): void;
  reject(reason: unknown): void;
}

/** A shell whose every command waits until the test settles it. */
function holdingShell() {
  const held: Deferred[] = [];
  const shell = installFakeShell(
    () => new Promise((resolve, reject) => held.push({ resolve, reject })),
  );
  return { shell, held };
}

afterEach(() => {
  delete window.__SORVANTA_SHELL__;
});

describe("isTrackedCommand", () => {
  it.each([
    ["app_info", undefined, false],
    ["has_access_token", undefined, false],
    ["api_request", { method: "GET", path: "v1/x" }, false],
    ["api_request", { method: "get", path: "v1/x" }, true],
    ["api_request", { method: "POST" }, true],
    ["api_request", { method: "DELETE" }, true],
    ["select_and_upload_image", {}, true],
    ["auth_login_email", {}, true],
    ["clear_access_token", undefined, true],
  ])("%s %j tracked: %s", (command, args, tracked) => {
    expect(isTrackedCommand(command, args)).toBe(tracked);
  });
});

describe("invokeCommand", () => {
  it("passes the command and arguments through and answers the result unchanged", async () => {
    const shell = installFakeShell(() => ({ status: 200, body: { error: 0 } }));
    await expect(invokeCommand("api_request", { method: "GET", path: "v1/a" })).resolves.toEqual({
      status: 200,
      body: { error: 0 },
    });
    await invokeCommand("app_info");
    expect(shell.calls).toEqual([
      { command: "api_request", args: { method: "GET", path: "v1/a" } },
      { command: "app_info", args: {} },
    ]);
  });

  it.each([
    [" \n SORVANTA_NETWORK_ERROR \n", "SORVANTA_NETWORK_ERROR"],
    ["APPLE_AUTH_EXPIRED: web sign-in expired", "APPLE_AUTH_EXPIRED: web sign-in expired"],
    ["", "SORVANTA_REQUEST_FAILED"],
    ["   ", "SORVANTA_REQUEST_FAILED"],
    [{ code: 5 }, "SORVANTA_REQUEST_FAILED"],
    [undefined, "SORVANTA_REQUEST_FAILED"],
  ])("a rejection %j surfaces as %j", async (failure, message) => {
    installFakeShell(() => {
      throw failure;
    });
    const error = await invokeCommand("auth_login_email").catch((e: unknown) => e);
    expect(error).toBeInstanceOf(Error);
    expect((error as Error).message).toBe(message);
  });

  it("keeps an error object as it is", async () => {
    const original = new TypeError("boom");
    installFakeShell(() => {
      throw original;
    });
    await expect(invokeCommand("store_products")).rejects.toBe(original);
  });

  it("rejects with an error outside the shell", async () => {
    await expect(invokeCommand("app_info")).rejects.toThrow("The desktop shell is not available.");
    expect(hasPendingNativeOperation()).toBe(false);
  });

  it("leaves reads untracked and tracks changes until they settle", async () => {
    const { held } = holdingShell();
    const reads = [
      invokeCommand("api_request", { method: "GET", path: "v1/a" }),
      invokeCommand("app_info"),
      invokeCommand("has_access_token"),
    ];
    expect(hasPendingNativeOperation()).toBe(false);

    const post = invokeCommand("api_request", { method: "POST", path: "v1/b" });
    expect(hasPendingNativeOperation()).toBe(true);
    held.forEach((call) => call.resolve(null));
    await Promise.all([...reads, post]);
    expect(hasPendingNativeOperation()).toBe(false);
  });

  it("releases a tracked call that fails", async () => {
    const { held } = holdingShell();
    const upload = invokeCommand("select_and_upload_image", { language: "en" });
    expect(hasPendingNativeOperation()).toBe(true);
    held[0].reject("SORVANTA_IMAGE_TOO_LARGE");
    await expect(upload).rejects.toThrow("SORVANTA_IMAGE_TOO_LARGE");
    expect(hasPendingNativeOperation()).toBe(false);
  });

  it("keeps the record until both overlapping calls of one command settle", async () => {
    const { held } = holdingShell();
    const first = invokeCommand("save_remote_file", { url: "a" });
    const second = invokeCommand("save_remote_file", { url: "a" });
    held[0].resolve(null);
    await first;
    expect(hasPendingNativeOperation()).toBe(true);
    held[1].reject("");
    await second.catch(() => undefined);
    expect(hasPendingNativeOperation()).toBe(false);
  });
});

describe("tryPrepareForRestart", () => {
  it("refuses without saving when blocked", () => {
    const save = vi.fn();
    expect(tryPrepareForRestart(true, save)).toBe(false);
    expect(save).not.toHaveBeenCalled();
  });

  it("refuses without saving while an upload is in flight", async () => {
    const { held } = holdingShell();
    const upload = invokeCommand("select_and_upload_avatar", { language: "en" });
    const save = vi.fn();
    expect(tryPrepareForRestart(false, save)).toBe(false);
    expect(save).not.toHaveBeenCalled();
    held[0].resolve(null);
    await upload;
  });

  it("refuses when saving fails", () => {
    expect(
      tryPrepareForRestart(false, () => {
        throw new DOMException("full", "QuotaExceededError");
      }),
    ).toBe(false);
  });

  it("agrees after exactly one save", () => {
    const save = vi.fn();
    expect(tryPrepareForRestart(false, save)).toBe(true);
    expect(save).toHaveBeenCalledTimes(1);
  });
});

describe("direct shell calls", () => {
  it("bypass the record and keep the shell's failure as it is", async () => {
    const { held } = holdingShell();
    const check = invokeShell("desktop_update_check");
    expect(hasPendingNativeOperation()).toBe(false);
    held[0].reject("UPDATE_CHECK_FAILED");
    await expect(check).rejects.toBe("UPDATE_CHECK_FAILED");
  });

  it("see the bridge appear and disappear", () => {
    expect(isDesktopShell()).toBe(false);
    const shell = installFakeShell();
    expect(isDesktopShell()).toBe(true);
    shell.remove();
    expect(isDesktopShell()).toBe(false);
  });
});
