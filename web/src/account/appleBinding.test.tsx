import { act, cleanup, fireEvent, render, screen, waitFor } from "@testing-library/react";
import { afterEach, beforeAll, describe, expect, it, vi } from "vitest";
import { installFakeShell, type FakeShell } from "../bridge/fakeShell";
import { initLocalization } from "../i18n";
import { AccountCenter } from "./AccountCenter";

const ok = (data: unknown) => ({ status: 200, body: { error: 0, data } });

let shell: FakeShell | null = null;

/** The settings tab of a signed-in centre whose Apple binding answers `bind`. */
function settingsWithBinding(bind: () => unknown) {
  shell = installFakeShell((command, args = {}) => {
    if (command === "account_bind_apple") return bind();
    if (command !== "api_request") return null;
    if (String(args.path).startsWith("v1/users/check_user_bind")) return ok({ apple: false });
    return ok(null);
  });
  const onDisconnect = vi.fn(async () => undefined);
  render(
    <AccountCenter
      appInfo={{
        appleAuthMode: "web",
        distributionChannel: "direct",
        name: "Sorvanta Studio",
        version: "1.0.14",
        platform: "linux",
      }}
      profile={{ account: 10, nick_name: "Mira Chen", member_level: 3 }}
      profileLoading={false}
      onProfileChanged={vi.fn(async () => undefined)}
      onDisconnect={onDisconnect}
      onDeleteAccount={vi.fn(async () => undefined)}
      onClose={vi.fn()}
    />,
  );
  fireEvent.click(screen.getByRole("tab", { name: /Settings/ }));
  return { onDisconnect };
}

const pressApple = async () => {
  const apple = await screen.findByRole("button", { name: "Apple" });
  await waitFor(() => expect(apple.hasAttribute("disabled")).toBe(false));
  await act(async () => fireEvent.click(apple));
};

beforeAll(async () => {
  await initLocalization();
});
afterEach(() => {
  cleanup();
  shell?.remove();
  shell = null;
});

describe("binding an Apple account", () => {
  const refuse = (failure: string) => () => {
    throw failure;
  };
  it.each([
    [
      "the sign-in expired",
      refuse("APPLE_AUTH_EXPIRED: web sign-in expired"),
      "Bind Failed: The Apple sign-in expired before it was finished. Try again.",
    ],
    [
      "Apple refused it",
      refuse("APPLE_AUTH_FAILED: Apple rejected the credential"),
      "Bind Failed: Apple did not accept the sign-in.",
    ],
    [
      "the connection was cut",
      refuse("SORVANTA_NETWORK_ERROR"),
      "Bind Failed: Network error, please retry",
    ],
    [
      "the service refused in its own words",
      () => ({ status: 409, body: { error: 40901, message: "This Apple ID is in use." } }),
      "Bind Failed: This Apple ID is in use.",
    ],
    [
      "the service was down",
      () => ({ status: 502, body: { error: 502, message: "SORVANTA_SERVICE_UNAVAILABLE" } }),
      "Bind Failed: Sorvanta is temporarily unavailable. Please try again shortly.",
    ],
    ["nothing is known", refuse("SORVANTA_BIND_FAILED"), "Bind Failed"],
    [
      "the Apple account is another's",
      () => ok({ status: 0 }),
      "The Apple account has been bound to another account",
    ],
  ])("says why when %s, under the Apple card", async (_, bind, line) => {
    settingsWithBinding(bind);
    await pressApple();
    const alert = await screen.findByRole("alert");
    expect(alert.textContent).toBe(line);
    expect(alert.previousElementSibling?.classList.contains("account-apple-card")).toBe(true);
  });

  it("says nothing when the user cancelled", async () => {
    settingsWithBinding(refuse("APPLE_AUTH_CANCELLED: user cancelled"));
    await pressApple();
    await waitFor(() =>
      expect(shell?.calls.some((call) => call.command === "account_bind_apple")).toBe(true),
    );
    expect(screen.queryByRole("alert")).toBeNull();
  });

  it("signs out on a lost session without a line", async () => {
    const { onDisconnect } = settingsWithBinding(() => ({ status: 401, body: { error: 401 } }));
    await pressApple();
    await waitFor(() => expect(onDisconnect).toHaveBeenCalled());
    expect(screen.queryByRole("alert")).toBeNull();
  });
});
