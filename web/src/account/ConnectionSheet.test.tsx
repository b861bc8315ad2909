import { act, cleanup, fireEvent, render, screen } from "@testing-library/react";
import { afterEach, beforeAll, beforeEach, describe, expect, it, vi } from "vitest";
import { installFakeShell } from "../bridge/fakeShell";
import { changeUiLanguage, initLocalization } from "../i18n";
import {
  createRestartBlockerRegistry,
  RestartBlockerContext,
  type RestartBlockerRegistry,
} from "../ui/restartBlockers";
import { unknownAppInfo } from "../api/commands";
import { ConnectionSheet, type ConnectionSheetProps } from "./ConnectionSheet";
import { legalDocumentUrl } from "./legal";
import { appleErrorText, cleanPhone, isValidEmail, isValidPhone } from "./signIn";

// The whole suite runs in parallel; a loaded machine renders slowly.

const appInfo = {
  appleAuthMode: "web",
  distributionChannel: "direct",
  name: "Sorvanta Studio",
  version: "1.0.14",
  platform: "linux",
};

let registry: RestartBlockerRegistry;

function sheet(overrides: Partial<ConnectionSheetProps> = {}) {
  const props: ConnectionSheetProps = {
    open: true,
    connected: false,
    appInfo,
    onClose: vi.fn(),
    onSendCode: vi.fn(async () => undefined),
    onConnect: vi.fn(async () => undefined),
    onAppleConnect: vi.fn(async () => undefined),
    onDisconnect: vi.fn(async () => undefined),
    onDeleteAccount: vi.fn(async () => undefined),
    ...overrides,
  };
  const element = (next: Partial<ConnectionSheetProps> = {}) => (
    <RestartBlockerContext.Provider value={registry.register}>
      <ConnectionSheet {...props} {...next} />
    </RestartBlockerContext.Provider>
  );
  const view = render(element());
  return { props, rerender: (next: Partial<ConnectionSheetProps>) => view.rerender(element(next)) };
}

const chooseEmail = () => fireEvent.click(screen.getByRole("button", { name: /Email/ }));
const typeEmail = (value: string) =>
  fireEvent.change(screen.getByPlaceholderText("you@example.com"), { target: { value } });
const sendButton = () => screen.getByRole("button", { name: /Send code|Send again|Sending|\d+s/ });

beforeAll(async () => {
  await initLocalization();
});

beforeEach(() => {
  registry = createRestartBlockerRegistry();
});

afterEach(async () => {
  cleanup();
  vi.useRealTimers();
  await act(() => changeUiLanguage("en"));
});

describe("sign-in input rules", () => {
  it.each([
    ["mira@sorvanta.test", true],
    ["  mira@sorvanta.test ", true],
    ["mira@sorvanta", false],
    ["mi ra@sorvanta.test", false],
  ])("email %j valid: %s", (value, valid) => {
    expect(isValidEmail(value)).toBe(valid);
  });

  it.each([
    ["13800138000", "13800138000", true],
    ["+86 138 0013 8000", "86138001380", false],
    ["12800138000", "12800138000", false],
  ])("phone %j keeps %j, valid: %s", (typed, kept, valid) => {
    expect(cleanPhone(typed)).toBe(kept);
    expect(isValidPhone(cleanPhone(typed))).toBe(valid);
  });

  it.each([
    [new Error("APPLE_AUTH_CANCELLED"), null],
    [new Error("APPLE_AUTH_EXPIRED: web sign-in expired"), "unavailable"],
    [new Error("SORVANTA_NETWORK_ERROR"), "drama:errors.network"],
    [{ nothing: true }, "fallback"],
  ])("apple failure %#", (error, expected) => {
    const keys = ((key: string) => key) as unknown as Parameters<typeof appleErrorText>[0];
    expect(appleErrorText(keys, error, "fallback", "unavailable")).toBe(expected);
  });
});

describe("ConnectionSheet", () => {
  it("counts down 60 s after a send and resets when closed and reopened", async () => {
    vi.useFakeTimers();
    const { props, rerender } = sheet();
    chooseEmail();
    typeEmail("mira@sorvanta.test");
    await act(async () => fireEvent.click(sendButton()));
    expect(props.onSendCode).toHaveBeenCalledWith("email", "mira@sorvanta.test");
    expect(sendButton().textContent).toBe("60s");
    await act(async () => vi.advanceTimersByTime(1000));
    expect(sendButton().textContent).toBe("59s");
    await act(async () => vi.advanceTimersByTime(59_000));
    expect(sendButton().textContent).toBe("Send again");
    await act(async () => fireEvent.click(sendButton()));
    expect(sendButton().textContent).toBe("60s");
    rerender({ open: false });
    rerender({ open: true });
    chooseEmail();
    expect(sendButton().textContent).toBe("Send code");
  });

  it("keeps the code and the countdown when the chosen method is chosen again", async () => {
    vi.useFakeTimers();
    sheet();
    chooseEmail();
    typeEmail("mira@sorvanta.test");
    await act(async () => fireEvent.click(sendButton()));
    fireEvent.change(screen.getByPlaceholderText("Enter code"), { target: { value: "123456" } });
    chooseEmail();
    expect(sendButton().textContent).toBe("60s");
    expect((screen.getByPlaceholderText("Enter code") as HTMLInputElement).value).toBe("123456");
    expect(screen.getByText("Code sent. Check your inbox and enter it above.")).toBeTruthy();
  });

  it("clears the last Apple failure as soon as the next try starts", async () => {
    let finish!: () => void;
    const onAppleConnect = vi
      .fn()
      .mockRejectedValueOnce(new Error("SORVANTA_NETWORK_ERROR"))
      .mockReturnValueOnce(new Promise<void>((done) => (finish = done)));
    sheet({ onAppleConnect });
    const apple = screen.getByRole("button", { name: /Sign in with Apple/ });
    await act(async () => fireEvent.click(apple));
    expect(screen.getByRole("alert").textContent).toBe("Network error, please retry");
    await act(async () => fireEvent.click(apple));
    expect(screen.queryByRole("alert")).toBeNull();
    await act(async () => finish());
  });

  it.each([
    ["not-an-email", "123456", "Enter a valid email address."],
    ["mira@sorvanta.test", " ", "Enter the verification code to continue."],
  ])("refuses %j with code %j", async (email, code, message) => {
    const { props } = sheet();
    chooseEmail();
    typeEmail(email);
    fireEvent.change(screen.getByPlaceholderText("Enter code"), { target: { value: code } });
    await act(async () => fireEvent.click(screen.getByRole("button", { name: "Continue" })));
    expect(screen.getByRole("alert").textContent).toBe(message);
    expect(props.onConnect).not.toHaveBeenCalled();
  });

  it.each([
    ["an invalid address", "not-an-email", "123456", null, "you@example.com"],
    ["a missing code", "mira@sorvanta.test", "", null, "Enter code"],
    ["a refused code", "mira@sorvanta.test", "123456", "The code has expired", "Enter code"],
  ])("shows %s under the field it is about", async (_, email, code, refusal, field) => {
    const onConnect = vi.fn(async () => {
      if (refusal) throw new Error(refusal);
    });
    sheet({ onConnect });
    chooseEmail();
    typeEmail(email);
    fireEvent.change(screen.getByPlaceholderText("Enter code"), { target: { value: code } });
    await act(async () => fireEvent.click(screen.getByRole("button", { name: "Continue" })));
    const line = screen.getByRole("alert");
    const input = screen.getByPlaceholderText(field);
    expect(line.closest(".field")).not.toBeNull();
    expect(line.closest(".field")).toBe(input.closest(".field"));
    expect(input.getAttribute("aria-describedby")).toBe(line.id);
    expect(input.getAttribute("aria-invalid")).toBe("true");
    expect(input.compareDocumentPosition(line) & Node.DOCUMENT_POSITION_FOLLOWING).toBeTruthy();
  });

  it("keeps the other failures in the content's flow, under what they are about", async () => {
    sheet({ onAppleConnect: vi.fn().mockRejectedValue(new Error("SORVANTA_NETWORK_ERROR")) });
    await act(async () =>
      fireEvent.click(screen.getByRole("button", { name: /Sign in with Apple/ })),
    );
    const line = screen.getByRole("alert");
    expect(line.parentElement?.classList.contains("account-connection-content")).toBe(true);
    expect(line.previousElementSibling?.classList.contains("account-auth-method-picker")).toBe(
      true,
    );
  });

  it.each([
    ["a sign-in", "sign-in"],
    ["a code being sent", "send"],
  ])("Enter in the code field starts nothing while %s runs", async (_name, first) => {
    let answer: () => void = () => undefined;
    const running = () => new Promise<undefined>((resolve) => (answer = () => resolve(undefined)));
    const onConnect = vi.fn(first === "sign-in" ? running : async () => undefined);
    const onSendCode = vi.fn(first === "send" ? running : async () => undefined);
    sheet({ onConnect, onSendCode });
    chooseEmail();
    typeEmail("mira@sorvanta.test");
    const code = screen.getByPlaceholderText("Enter code");
    fireEvent.change(code, { target: { value: "1234" } });
    await act(async () => {
      if (first === "send") fireEvent.click(sendButton());
      fireEvent.keyDown(code, { key: "Enter" });
      fireEvent.keyDown(code, { key: "Enter" });
    });
    expect(onConnect).toHaveBeenCalledTimes(first === "sign-in" ? 1 : 0);
    expect(screen.queryByRole("alert")).toBeNull();
    await act(async () => answer());
  });

  it("shows the handler's failure and clears the code on success", async () => {
    const onConnect = vi
      .fn()
      .mockRejectedValueOnce(new Error("The verification code is wrong or has expired"))
      .mockResolvedValueOnce(undefined);
    sheet({ onConnect });
    chooseEmail();
    typeEmail("mira@sorvanta.test");
    const code = screen.getByPlaceholderText("Enter code") as HTMLInputElement;
    fireEvent.change(code, { target: { value: "12a34" } });
    expect(code.value).toBe("1234");
    await act(async () => fireEvent.click(screen.getByRole("button", { name: "Continue" })));
    expect(screen.getByRole("alert").textContent).toBe(
      "The verification code is wrong or has expired",
    );
    await act(async () => fireEvent.click(screen.getByRole("button", { name: "Continue" })));
    expect(onConnect).toHaveBeenLastCalledWith("email", "mira@sorvanta.test", "1234");
    expect(code.value).toBe("");
  });

  it("offers the phone only in Chinese and falls back to the picker when that ends", async () => {
    sheet();
    expect(screen.queryByRole("button", { name: /Phone/ })).toBeNull();
    await act(() => changeUiLanguage("Hans"));
    fireEvent.click(screen.getByRole("button", { name: /手机/ }));
    expect(screen.getByPlaceholderText("11 位手机号")).toBeTruthy();
    await act(() => changeUiLanguage("en"));
    expect(screen.queryByPlaceholderText("11-digit number")).toBeNull();
  });

  it("holds a restart blocker only while there is sign-in input", () => {
    const { rerender } = sheet();
    expect(registry.isBlocked()).toBe(false);
    chooseEmail();
    typeEmail("m");
    expect(registry.isBlocked()).toBe(true);
    rerender({ connected: true });
    expect(registry.isBlocked()).toBe(false);
  });

  it("keeps the profile it showed when a re-read fails, with the failure under it", async () => {
    const answers = [
      { status: 200, body: { error: 0, data: { nick_name: "Mira Chen", account: 1200 } } },
      { status: 500, body: { error: 500, message: "The account service is resting." } },
    ];
    const shell = installFakeShell((command, args) =>
      command === "api_request" && String(args?.path).startsWith("v1/users/get_user_info")
        ? answers.shift()
        : null,
    );
    try {
      sheet({ connected: true });
      expect(await screen.findByText("Mira Chen")).toBeTruthy();
      act(() => {
        window.dispatchEvent(new Event("focus"));
      });
      expect((await screen.findByRole("alert")).textContent).toBe(
        "Sorvanta is temporarily unavailable. Please try again shortly.",
      );
      expect(screen.getByText("Mira Chen")).toBeTruthy();
    } finally {
      shell.remove();
    }
  });

  it.each([
    ["on Linux", appInfo, "1.0.14 · Linux · Direct edition"],
    ["before the program says what it runs on", unknownAppInfo, ""],
  ])("names no other operating system %s", (_, info, footer) => {
    sheet({ appInfo: info });
    expect(screen.getByText("Continue with Apple or email.")).toBeTruthy();
    expect(document.querySelector(".account-connection-footer-product small")?.textContent).toBe(
      footer,
    );
    expect(document.body.textContent).not.toMatch(/Windows|macOS|\bMac\b|NATIVE/);
  });
});

describe("legal documents", () => {
  it.each([
    ["de", "https://updates.veltrop.com/tobrel/legal/privacy-en.md"],
    ["fr", "https://updates.veltrop.com/tobrel/legal/privacy-en.md"],
    ["Hant", "https://updates.veltrop.com/tobrel/legal/privacy-hant.md"],
    ["zh-CN", "https://updates.veltrop.com/tobrel/legal/privacy-hans.md"],
  ])("%s reads %s", (language, address) => {
    expect(legalDocumentUrl("privacy", language)).toBe(address);
  });
});
