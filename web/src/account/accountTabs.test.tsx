import { act, cleanup, fireEvent, render, screen, waitFor, within } from "@testing-library/react";
import { afterEach, beforeAll, describe, expect, it, vi } from "vitest";
import type { UserProfile } from "../api/types";
import { installFakeShell, type FakeShell } from "../bridge/fakeShell";
import { initLocalization } from "../i18n";
import { AccountCenter, type AccountCenterProps } from "./AccountCenter";

// What each tab of the account centre shows from the service's answers.

type Reply = { status: number; body: unknown } | Promise<{ status: number; body: unknown }>;
type Route = (args: Record<string, unknown>) => Reply;

const ok = (data: unknown) => ({ status: 200, body: { error: 0, data } });

const quiet: Record<string, Route> = {
  "GET v1/users/check_user_bind": () => ok({ apple: false }),
  "GET v1/notifications/inbox": () =>
    ok({ items: [], pagination: { cursor: null, hasMore: false } }),
  "GET v1/notifications/unread-counts": () => ok({ total: 0 }),
  "GET v1/feedback": () => ok({ items: [], pagination: { hasMore: false } }),
};

let shell: FakeShell;

/** A desktop shell whose service answers by "METHOD path" (without the query), and commands by name. */
function service(routes: Record<string, Route>, commands: Record<string, Route> = {}) {
  const all = { ...quiet, ...routes };
  shell = installFakeShell((command, args = {}) => {
    if (command === "api_request") {
      const route = all[`${args.method} ${String(args.path).split("?")[0]}`];
      return route ? route(args) : ok(null);
    }
    const answer = commands[command];
    return answer ? answer(args) : null;
  });
}

const pathsAsked = (start: string) =>
  shell.calls
    .filter((call) => call.command === "api_request")
    .map((call) => String(call.args?.path))
    .filter((path) => path.startsWith(start));

const profile: UserProfile = {
  account: 1200,
  extra_account: 80,
  nick_name: "Mira Chen",
  gender: 0,
  email: "demo@sorvanta.test",
  member_level: 3,
  app_account_status: "normal",
};

function centre(change: Partial<UserProfile> = {}) {
  const props: AccountCenterProps = {
    appInfo: {
      appleAuthMode: "web",
      distributionChannel: "direct",
      name: "Sorvanta Studio",
      version: "1.0.14",
      platform: "linux",
    },
    profile: { ...profile, ...change },
    profileLoading: false,
    onProfileChanged: vi.fn(async () => undefined),
    onDisconnect: vi.fn(async () => undefined),
    onDeleteAccount: vi.fn(async () => undefined),
    onClose: vi.fn(),
  };
  render(<AccountCenter {...props} />);
  return props;
}

const tab = (name: RegExp) => fireEvent.click(screen.getByRole("tab", { name }));

beforeAll(async () => {
  await initLocalization();
});

afterEach(() => {
  cleanup();
  shell?.remove();
});

describe("the account summary", () => {
  it.each([
    [3, "Sorvanta Pro"],
    [4, "Sorvanta Pro"],
    [2, "Sorvanta Plus"],
    [1, "Basic Member"],
    [0, "Basic Member"],
    [undefined, "—"],
  ])("names membership level %s %s", (level, label) => {
    service({});
    centre({ member_level: level });
    const summary = screen.getByRole("heading", { name: "Mira Chen" }).parentElement!;
    expect(within(summary).getByText(label)).toBeTruthy();
  });
});

describe("the messages tab's badge", () => {
  it.each([
    [0, null],
    [7, "7"],
    [99, "99"],
    [100, "99"],
    [1500, "99"],
  ])("with %s unread shows %s", async (total, badge) => {
    service({ "GET v1/notifications/unread-counts": () => ok({ total }) });
    centre();
    tab(/Message Center/);
    await waitFor(() => expect(pathsAsked("v1/notifications/unread-counts")).not.toHaveLength(0));
    const messages = screen.getByRole("tab", { name: /Message Center/ });
    await waitFor(() =>
      expect(messages.querySelector(".account-tab-badge")?.textContent ?? null).toBe(badge),
    );
  });
});

describe("binding the Apple account", () => {
  it.each([
    ["binds it", { status: 1 }, "Bind Success", "status"],
    [
      "another account holds it",
      { status: 0 },
      "The Apple account has been bound to another account",
      "alert",
    ],
    [
      "the reply says nothing",
      null,
      "The Apple account has been bound to another account",
      "alert",
    ],
  ] as const)("when %s", async (_, reply, line, role) => {
    service({}, { account_bind_apple: () => ok(reply) });
    centre();
    tab(/Settings/);
    const apple = await screen.findByRole("button", { name: "Apple" });
    await waitFor(() => expect((apple as HTMLButtonElement).disabled).toBe(false));
    fireEvent.click(apple);
    expect((await screen.findByRole(role)).textContent).toContain(line);
    expect(screen.queryByRole(role === "alert" ? "status" : "alert")).toBeNull();
    expect((apple as HTMLButtonElement).disabled).toBe(role === "status");
  });
});

describe("the activity tab", () => {
  const credit = (id: number, note: string) => ({
    id,
    action: 1,
    amount: 10,
    note,
    createdAt: `2026-12-${10 + id}T08:00:00Z`,
  });

  // The paging stands beside the data in the reply.
  const page = (items: unknown[], pagination: object) => ({
    status: 200,
    body: { error: 0, data: { items }, pagination },
  });

  it("joins the next page to the ones shown, reading from the last id", async () => {
    service({
      "GET v1/users/points-history": (args) =>
        String(args.path).includes("lastId=0")
          ? page([credit(2, "Welcome bonus")], { hasMore: true, lastId: 2 })
          : page([credit(1, "Invite reward")], { hasMore: false }),
      "GET v1/payments/my-orders": () => page([], { hasMore: false }),
    });
    centre();
    tab(/Activity|Credits|Ledger/);
    expect(await screen.findByText("Welcome bonus")).toBeTruthy();
    fireEvent.click(screen.getByRole("button", { name: "Loading more..." }));
    expect(await screen.findByText("Invite reward")).toBeTruthy();
    expect(screen.getByText("Welcome bonus")).toBeTruthy();
    expect(pathsAsked("v1/users/points-history")[1]).toContain("lastId=2");
    expect(screen.queryByRole("button", { name: "Loading more..." })).toBeNull();
  });
});

describe("the invite tab", () => {
  it("shows a generated code even when the re-read after it fails", async () => {
    let generated = false;
    service({
      "GET v1/users/referral/my-code": () =>
        generated
          ? { status: 500, body: { error: 500, message: "" } }
          : { status: 200, body: { error: 40401, message: "no code" } },
      "GET v1/users/referral/stats": () => ok({ totalReferrals: 0, totalRewardsEarned: 0 }),
      "GET v1/users/referral/records": () => ok({ list: [], hasMore: false }),
      "GET v1/users/referral/can-use": () => ok({ canUse: false }),
      "POST v1/users/referral/generate-code": () => {
        generated = true;
        return ok({ code: "K7Q2MX" });
      },
    });
    centre();
    tab(/Invite/);
    const generate = await screen.findByRole("button", { name: /Generate/ });
    await act(async () => fireEvent.click(generate));
    expect(await screen.findByRole("button", { name: "K7Q2MX" })).toBeTruthy();
  });
});

describe("a reply to a ticket", () => {
  it.each([
    [2, "Resolved", "Processing"],
    [3, "Closed", "Closed"],
    [0, "Pending", "Pending"],
  ])("in status %s (%s) leaves it %s", async (status, before, after) => {
    service({
      "GET v1/feedback": () =>
        ok({
          items: [
            {
              id: 1,
              title: "Subtitles overlap",
              description: "Details of the report.",
              type: "bug",
              status,
              createdAt: "2026-12-15T08:00:00Z",
            },
          ],
          pagination: { hasMore: false },
        }),
      "GET v1/feedback/1/messages": () => ok({ items: [], pagination: { hasMore: false } }),
      "POST v1/feedback/1/messages": () =>
        ok({ id: 31, content: "Still happens", senderType: "user" }),
    });
    centre();
    tab(/Help/);
    const row = (await screen.findByText("Subtitles overlap")).closest("li")!;
    const listed = () => row.querySelector("small")?.textContent;
    expect(listed()).toMatch(new RegExp(`· ${before}$`));
    fireEvent.click(within(row).getByRole("button", { name: "Feedback Detail" }));
    const thread = await screen.findByRole("dialog");
    fireEvent.change(within(thread).getByRole("textbox"), {
      target: { value: "Still happens" },
    });
    fireEvent.click(within(thread).getByRole("button", { name: "Submit Reply" }));
    await within(thread).findByText("Still happens");
    await waitFor(() => expect(within(thread).getByText(new RegExp(`· ${after}$`))).toBeTruthy());
    expect(listed()).toMatch(new RegExp(`· ${after}$`));
  });
});
