import { act, cleanup, fireEvent, render, screen, within } from "@testing-library/react";
import { afterEach, beforeAll, describe, expect, it, vi } from "vitest";
import { installFakeShell, type FakeShell } from "../bridge/fakeShell";
import { changeUiLanguage, initLocalization, type UiLanguageCode } from "../i18n";
import { AccountCenter } from "./AccountCenter";

const ok = (data: unknown) => ({ status: 200, body: { error: 0, data } });
const page = (items: unknown[]) => ok({ items, pagination: { hasMore: false } });

const ledger: Record<string, () => unknown> = {
  "GET v1/users/points-history": () =>
    page([{ id: 1, createdAt: "2026-12-02T08:00:00Z", action: 1, amount: 1000, note: "Top-up" }]),
  "GET v1/payments/my-orders": () =>
    page([
      {
        id: 7,
        createdAt: "2026-12-01T08:00:00Z",
        currency: "USD",
        amount: 19.99,
        status: "success",
        description: "Pro",
      },
      {
        id: 8,
        createdAt: "2026-11-30T08:00:00Z",
        currency: "EUR",
        amount: 1250,
        status: "success",
        description: "Studio",
      },
    ]),
};

let shell: FakeShell;

beforeAll(async () => {
  await initLocalization();
});

afterEach(async () => {
  cleanup();
  shell?.remove();
  await act(() => changeUiLanguage("en"));
});

async function openActivity(language: UiLanguageCode) {
  await act(() => changeUiLanguage(language));
  shell = installFakeShell((command, args = {}) => {
    if (command !== "api_request") return null;
    const route = ledger[`${args.method} ${String(args.path).split("?")[0]}`];
    return route ? route() : ok(null);
  });
  render(
    <AccountCenter
      appInfo={{
        appleAuthMode: "web",
        distributionChannel: "direct",
        name: "Sorvanta Studio",
        version: "1.0.14",
        platform: "linux",
      }}
      profile={{ account: 10, extra_account: 0, nick_name: "Mira", member_level: 3 }}
      profileLoading={false}
      onProfileChanged={vi.fn(async () => undefined)}
      onDisconnect={vi.fn(async () => undefined)}
      onDeleteAccount={vi.fn(async () => undefined)}
      onClose={vi.fn()}
    />,
  );
  fireEvent.click(screen.getAllByRole("tab")[1]);
  const list = await screen.findByRole("list");
  return within(list)
    .getAllByRole("listitem")
    .map((row) => row.querySelector(".account-activity-amount strong")?.textContent);
}

describe("activity amounts", () => {
  it.each<[UiLanguageCode, string[]]>([
    ["en", ["+1,000", "$19.99", "€1,250.00"]],
    ["de", ["+1.000", "19,99\u00a0$", "1.250,00\u00a0€"]],
    ["ja", ["+1,000", "$19.99", "€1,250.00"]],
  ])("money and credits are written the %s way", async (language, amounts) => {
    expect(await openActivity(language)).toEqual(amounts);
  });
});
