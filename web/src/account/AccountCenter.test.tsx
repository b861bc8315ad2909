import { act, cleanup, fireEvent, render, screen, waitFor, within } from "@testing-library/react";
import { afterEach, beforeAll, describe, expect, it, vi } from "vitest";
import type { UserProfile } from "../api/types";
import { installFakeShell, type FakeShell } from "../bridge/fakeShell";
import { initLocalization } from "../i18n";
import { AccountCenter, type AccountCenterProps } from "./AccountCenter";

type Reply = { status: number; body: unknown } | Promise<{ status: number; body: unknown }>;
type Route = (args: Record<string, unknown>) => Reply | unknown;

const ok = (data: unknown, extra: object = {}) => ({
  status: 200,
  body: { error: 0, data, ...extra },
});
const expired = () => ({
  status: 401,
  body: { error: 401, message: "Your Sorvanta session has expired." },
});

function held() {
  let release!: (reply: { status: number; body: unknown }) => void;
  const promise = new Promise<{ status: number; body: unknown }>((done) => (release = done));
  return { promise, release };
}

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
      const path = String(args.path).split("?")[0];
      const route = all[`${args.method} ${path}`];
      return route ? route(args) : ok(null);
    }
    const answer = commands[command];
    return answer ? answer(args) : null;
  });
  return shell;
}

const calls = (command: string, path?: string) =>
  shell.calls.filter(
    (call) => call.command === command && (!path || String(call.args?.path).startsWith(path)),
  );

const profile: UserProfile = {
  account: 1200,
  extra_account: 80,
  nick_name: "Mira Chen",
  gender: 0,
  email: "demo@sorvanta.test",
  phone: "13800138000",
  member_level: 3,
  app_account_status: "normal",
};

function centre(overrides: Partial<AccountCenterProps> = {}) {
  const props: AccountCenterProps = {
    appInfo: {
      appleAuthMode: "web",
      distributionChannel: "direct",
      name: "Sorvanta Studio",
      version: "1.0.14",
      platform: "linux",
    },
    profile,
    profileLoading: false,
    onProfileChanged: vi.fn(async () => undefined),
    onDisconnect: vi.fn(async () => undefined),
    onDeleteAccount: vi.fn(async () => undefined),
    onClose: vi.fn(),
    ...overrides,
  };
  view = render(<AccountCenter {...props} />);
  return props;
}

let view: ReturnType<typeof render>;
/** The same centre drawn again with new props, as the sheet does when the profile arrives. */
const redraw = (props: AccountCenterProps) => view.rerender(<AccountCenter {...props} />);

const tab = (name: RegExp) => fireEvent.click(screen.getByRole("tab", { name }));
const button = (name: string | RegExp) => screen.getByRole("button", { name });

beforeAll(async () => {
  await initLocalization();
});

afterEach(() => {
  cleanup();
  shell?.remove();
  vi.useRealTimers();
});

describe("account centre tabs", () => {
  it("are a named tab list whose panels carry their tab's name and which arrows walk", () => {
    centre();
    expect(screen.getByRole("heading", { name: "Mira Chen" })).toBeTruthy();
    const list = screen.getByRole("tablist", { name: "Account and settings" });
    const membership = within(list).getByRole("tab", { selected: true });
    expect(membership.tabIndex).toBe(0);
    expect(screen.getByRole("tabpanel", { name: membership.textContent ?? "" }).id).toBe(
      membership.getAttribute("aria-controls"),
    );
    membership.focus();
    fireEvent.keyDown(membership, { key: "ArrowLeft" });
    const settings = screen.getByRole("tab", { name: /Settings/, selected: true });
    expect(document.activeElement).toBe(settings);
    expect([membership.tabIndex, settings.tabIndex]).toEqual([-1, 0]);
    expect(screen.getByRole("tabpanel", { name: /Settings/ }).hidden).toBe(false);
  });
});

describe("account summary", () => {
  it.each([
    ["before the profile answers", null, true, "—"],
    ["for a profile without a balance", { nick_name: "Mira Chen" }, false, "—"],
    [
      "for a profile with an empty balance",
      { ...profile, account: 0, extra_account: 0 },
      false,
      "0",
    ],
    ["for the profile's balance", profile, false, "1,280"],
  ])("shows the balance %s as %s", (_case, shown, profileLoading, balance) => {
    centre({ profile: shown as UserProfile | null, profileLoading });
    const points = document.querySelector(".account-summary-points strong");
    expect(points?.textContent).toBe(balance);
  });
});

describe("account centre failures", () => {
  it.each([
    ["reading the Apple binding", {}, () => {}],
    [
      "saving the profile",
      {},
      () => {
        fireEvent.change(screen.getByDisplayValue("Mira Chen"), { target: { value: "Mira" } });
        fireEvent.click(button("Confirm"));
      },
    ],
    [
      "cancelling a scheduled deletion",
      { app_account_status: "pending_deletion", app_will_delete_at: "2026-12-24T10:00:00Z" },
      () => fireEvent.click(button("Cancel deletion")),
    ],
  ])("a 401 while %s signs out without an error line", async (_what, extra, act) => {
    service({
      "GET v1/users/check_user_bind": expired,
      "POST v1/users/update_profile": expired,
      "POST v1/users/app_account/cancel_close": expired,
    });
    const props = centre({ profile: { ...profile, ...extra } });
    tab(/Settings/);
    act();
    await waitFor(() => expect(props.onDisconnect).toHaveBeenCalled());
    expect(screen.queryByRole("alert")).toBeNull();
  });

  it.each([
    ["no saved session", "SORVANTA_AUTH_REQUIRED", null],
    ["a lost connection", "SORVANTA_NETWORK_ERROR", "Network error, please retry"],
  ])("a write failing natively with %s never shows the raw code", async (_, code, shown) => {
    service({ "POST v1/users/update_profile": () => Promise.reject(code) });
    const props = centre();
    tab(/Settings/);
    fireEvent.change(screen.getByDisplayValue("Mira Chen"), { target: { value: "Mira" } });
    fireEvent.click(button("Confirm"));
    if (shown === null) {
      await waitFor(() => expect(props.onDisconnect).toHaveBeenCalled());
      expect(screen.queryByRole("alert")).toBeNull();
    } else {
      expect((await screen.findByRole("alert")).textContent).toContain(shown);
      expect(props.onDisconnect).not.toHaveBeenCalled();
    }
    expect(document.body.textContent).not.toContain(code);
  });

  it("shows any other failure's own message in the error line", async () => {
    service({
      "POST v1/users/update_profile": () => ({
        status: 200,
        body: { error: 40000, message: "Nickname taken" },
      }),
    });
    const props = centre();
    tab(/Settings/);
    fireEvent.change(screen.getByDisplayValue("Mira Chen"), { target: { value: "Mira" } });
    fireEvent.click(button("Confirm"));
    expect((await screen.findByRole("alert")).textContent).toContain("Nickname taken");
    expect(props.onDisconnect).not.toHaveBeenCalled();
  });
});

describe("account deletion", () => {
  it.each([
    ["sorvanta", false],
    ["SORVANTA ", false],
    ["SORVANTA", true],
  ])("typing %j allows scheduling: %s", async (typed, allowed) => {
    service({});
    const props = centre();
    tab(/Settings/);
    fireEvent.click(button("Delete Sorvanta account"));
    fireEvent.change(screen.getByPlaceholderText("SORVANTA"), { target: { value: typed } });
    const schedule = button("Schedule deletion");
    expect((schedule as HTMLButtonElement).disabled).toBe(!allowed);
    fireEvent.click(schedule);
    await act(async () => undefined);
    expect(props.onDeleteAccount).toHaveBeenCalledTimes(allowed ? 1 : 0);
  });
});

describe("contact change", () => {
  const openEditor = (kind: "Email" | "Phone") => {
    tab(/Settings/);
    fireEvent.click(button(`Update ${kind}`));
  };
  const target = () => screen.getByPlaceholderText(/Please enter a new (Email|Phone)/);
  const code = () => screen.getByPlaceholderText("Please enter the verification code");
  const editorConfirm = () =>
    within(code().closest(".account-contact-editor") as HTMLElement).getByRole("button", {
      name: "Confirm",
    }) as HTMLButtonElement;

  it.each([
    ["Email", " DEMO@Sorvanta.test ", "Cannot be modified to the current email"],
    ["Phone", "+8613900139000", "Please enter a valid Chinese mainland phone number"],
    ["Phone", "13800138000", "Cannot be modified to the current phone number"],
  ] as const)("%s %j is refused before a code is sent", async (kind, value, message) => {
    service({});
    centre();
    openEditor(kind);
    fireEvent.change(target(), { target: { value } });
    fireEvent.click(button("Send Code"));
    expect((await screen.findByRole("alert")).textContent).toContain(message);
    expect(shell.calls.filter((call) => call.command.startsWith("account_send"))).toEqual([]);
  });

  it("confirms from 4 digits and keeps the wait after cancel and reopen", async () => {
    service({}, { account_send_email_code: () => ok({ sent: true }) });
    centre();
    openEditor("Email");
    fireEvent.change(target(), { target: { value: "new@sorvanta.test" } });
    fireEvent.change(code(), { target: { value: "12a3" } });
    expect(editorConfirm().disabled).toBe(true);
    fireEvent.change(code(), { target: { value: "123456789" } });
    expect((code() as HTMLInputElement).value).toBe("12345678");
    expect(editorConfirm().disabled).toBe(false);

    fireEvent.click(button("Send Code"));
    await screen.findByRole("button", { name: /^\d+s$/ });
    expect(calls("account_send_email_code")[0].args?.email).toBe("new@sorvanta.test");
    fireEvent.click(button("Cancel"));
    fireEvent.click(button("Update Email"));
    expect((screen.getByRole("button", { name: /^\d+s$/ }) as HTMLButtonElement).disabled).toBe(
      true,
    );
    fireEvent.click(button("Cancel"));
    fireEvent.click(button("Update Phone"));
    expect((button("Send Code") as HTMLButtonElement).disabled).toBe(false);
  });
});

describe("messages", () => {
  const item = (uuid: string, category: string, title: string, isRead = false) => ({
    uuid,
    category,
    title,
    content: "",
    isRead,
    createdAt: "2026-12-16T08:00:00Z",
  });

  it("a category chosen while a read runs replaces it; the late answer is dropped", async () => {
    const all = held();
    service({
      "GET v1/notifications/inbox": (args) =>
        String(args.path).includes("category=task")
          ? ok({
              items: [item("t1", "task", "Episode 3 is ready")],
              pagination: { cursor: null, hasMore: false },
            })
          : all.promise,
      "GET v1/notifications/unread-counts": () => ok({ total: 1 }),
    });
    centre();
    tab(/Message Center/);
    fireEvent.click(screen.getByRole("button", { name: "Creation" }));
    expect(await screen.findByText("Episode 3 is ready")).toBeTruthy();
    await act(async () =>
      all.release(
        ok({
          items: [item("b1", "billing", "Refund requested")],
          pagination: { cursor: null, hasMore: false },
        }),
      ),
    );
    expect(screen.queryByText("Refund requested")).toBeNull();
    expect(screen.getByText("Episode 3 is ready")).toBeTruthy();
  });

  it("mark all read for one category, answered after a category switch, marks only that category", async () => {
    const marked = held();
    service({
      "GET v1/notifications/inbox": (args) =>
        ok({
          items: String(args.path).includes("category=task")
            ? [item("t1", "task", "Episode 3 is ready")]
            : [item("t1", "task", "Episode 3 is ready"), item("b1", "billing", "Refund requested")],
          pagination: { cursor: null, hasMore: false },
        }),
      "GET v1/notifications/unread-counts": () => ok({ total: 2 }),
      "POST v1/notifications/read-all": () => marked.promise,
    });
    centre();
    tab(/Message Center/);
    fireEvent.click(screen.getByRole("button", { name: "Creation" }));
    await screen.findByText("Episode 3 is ready");
    fireEvent.click(await screen.findByRole("button", { name: "Mark all read" }));
    fireEvent.click(screen.getByRole("button", { name: "All" }));
    const entry = (title: string) => screen.getByRole("button", { name: new RegExp(title) });
    await screen.findByText("Refund requested");
    await act(async () => marked.release(ok(null)));
    await waitFor(() => expect(entry("Episode 3 is ready").className).not.toContain("is-unread"));
    expect(entry("Refund requested").className).toContain("is-unread");
  });

  it("marks an item read at once and reloads the first page when the mark fails", async () => {
    let reads = 0;
    service({
      "GET v1/notifications/inbox": () => {
        reads += 1;
        return ok({
          items: [item("n1", "system", "Sign-in from a new device")],
          pagination: { cursor: null, hasMore: false },
        });
      },
      "GET v1/notifications/unread-counts": () => ok({ total: 1 }),
      "PATCH v1/notifications/n1/read": () => ({
        status: 200,
        body: { error: 50000, message: "Try later" },
      }),
    });
    centre();
    tab(/Message Center/);
    const entry = await screen.findByRole("button", { name: /Sign-in from a new device/ });
    expect(await within(screen.getByRole("tablist")).findByText("1")).toBeTruthy();
    fireEvent.click(entry);
    expect((await screen.findByRole("alert")).textContent).toContain("Try later");
    await waitFor(() => expect(reads).toBe(2));
  });
});

describe("feedback thread", () => {
  it("opening another ticket while the first one's messages load never shows them", async () => {
    const first = held();
    const ticket = (id: number, title: string) => ({
      id,
      title,
      description: "Details of the report.",
      type: "bug",
      status: 0,
      createdAt: "2026-12-15T08:00:00Z",
    });
    service({
      "GET v1/feedback": () =>
        ok({
          items: [ticket(1, "Subtitles overlap"), ticket(2, "Reorder episodes")],
          pagination: { hasMore: false },
        }),
      "GET v1/feedback/1/messages": () => first.promise,
      "GET v1/feedback/2/messages": () =>
        ok({
          items: [
            {
              id: 21,
              content: "We are on it",
              senderType: "admin",
              senderName: "Nadia",
              createdAt: "2026-12-16T08:00:00Z",
            },
          ],
          pagination: { hasMore: false },
        }),
    });
    centre();
    tab(/Help/);
    const details = await screen.findAllByRole("button", { name: "Feedback Detail" });
    fireEvent.click(details[0]);
    fireEvent.keyDown(document.activeElement ?? document.body, { key: "Escape" });
    await waitFor(() => expect(screen.queryByRole("dialog")).toBeNull());
    fireEvent.click(screen.getAllByRole("button", { name: "Feedback Detail" })[1]);
    expect(await screen.findByText("We are on it")).toBeTruthy();
    await act(async () =>
      first.release(
        ok({
          items: [
            {
              id: 11,
              content: "Which style?",
              senderType: "admin",
              createdAt: "2026-12-16T07:00:00Z",
            },
          ],
          pagination: { hasMore: false },
        }),
      ),
    );
    expect(screen.queryByText("Which style?")).toBeNull();
  });

  it.each([
    ["the reply", "POST v1/feedback/1/messages", "api"],
    ["an image", "select_and_upload_feedback_screenshot", "command"],
  ])(
    "%s answered after another ticket was opened stays with its ticket",
    async (_, target, kind) => {
      const late = held();
      const ticket = (id: number, title: string) => ({
        id,
        title,
        description: "Details of the report.",
        type: "bug",
        status: 2,
        createdAt: "2026-12-15T08:00:00Z",
      });
      const replied = { id: 31, content: "Sent to the first", senderType: "user" };
      service(
        {
          "GET v1/feedback": () =>
            ok({
              items: [ticket(1, "Subtitles overlap"), ticket(2, "Reorder episodes")],
              pagination: { hasMore: false },
            }),
          "GET v1/feedback/1/messages": () => ok({ items: [], pagination: { hasMore: false } }),
          "GET v1/feedback/2/messages": () => ok({ items: [], pagination: { hasMore: false } }),
          ...(kind === "api" ? { [target]: () => late.promise } : {}),
        },
        kind === "command" ? { [target]: () => late.promise.then((reply) => reply.body) } : {},
      );
      centre();
      tab(/Help/);
      fireEvent.click((await screen.findAllByRole("button", { name: "Feedback Detail" }))[0]);
      let thread = await screen.findByRole("dialog");
      const replyBox = () => within(thread).getByRole("textbox") as HTMLTextAreaElement;
      if (kind === "api") {
        fireEvent.change(replyBox(), { target: { value: "Sent to the first" } });
        fireEvent.click(within(thread).getByRole("button", { name: "Submit Reply" }));
      } else {
        fireEvent.click(
          within(thread).getByRole("button", { name: /^Upload Screenshots \(Optional\)/ }),
        );
      }
      const asked = (call: (typeof shell.calls)[number]) =>
        kind === "api" ? call.args?.method === "POST" : call.command === target;
      await waitFor(() => expect(shell.calls.filter(asked)).toHaveLength(1));
      fireEvent.keyDown(document.activeElement ?? document.body, { key: "Escape" });
      await waitFor(() => expect(screen.queryByRole("dialog")).toBeNull());
      fireEvent.click(screen.getAllByRole("button", { name: "Feedback Detail" })[1]);
      thread = await screen.findByRole("dialog");
      fireEvent.change(replyBox(), { target: { value: "Typed for the second" } });
      await act(async () =>
        late.release(
          kind === "api"
            ? ok(replied)
            : {
                status: 200,
                body: {
                  fileName: "shot.png",
                  response: ok({ url: "https://cdn.sorvanta.test/shot.png" }),
                },
              },
        ),
      );
      expect(replyBox().value).toBe("Typed for the second");
      expect(within(thread).queryByText("Sent to the first")).toBeNull();
      expect(within(thread).queryByRole("img")).toBeNull();
      expect(
        within(thread).getByRole("button", { name: /^Upload Screenshots \(Optional\)/ })
          .textContent,
      ).toBe("0 / 9");
    },
  );

  it("the contact follows the profile until the user types one", async () => {
    service({});
    const props = centre({ profile: null, profileLoading: true });
    tab(/Help/);
    const contact = () => screen.getByPlaceholderText("Enter email address") as HTMLInputElement;
    expect(contact().value).toBe("");
    const rerender = (email: string) => redraw({ ...props, profile: { ...profile, email } });
    rerender("demo@sorvanta.test");
    await waitFor(() => expect(contact().value).toBe("demo@sorvanta.test"));
    fireEvent.change(contact(), { target: { value: "me@work.test" } });
    rerender("other@sorvanta.test");
    expect(contact().value).toBe("me@work.test");
  });

  it("refuses a ticket whose description is under 10 characters", async () => {
    service({});
    centre();
    tab(/Help/);
    fireEvent.change(screen.getByPlaceholderText("Enter feedback title"), {
      target: { value: "Crash" },
    });
    fireEvent.change(screen.getByPlaceholderText(/describe the issue/), {
      target: { value: " 123456789 " },
    });
    fireEvent.click(screen.getByRole("button", { name: "Submit Feedback" }));
    expect((await screen.findByRole("alert")).textContent).toContain(
      "Description must be at least 10 characters",
    );
    expect(calls("api_request", "v1/feedback").filter((c) => c.args?.method === "POST")).toEqual(
      [],
    );
  });
});

describe("invite", () => {
  it("redeems a code once: submitted twice at once, then again while the profile is re-read", async () => {
    service({
      "GET v1/users/referral/can-use": () => ok({ canUse: true, hoursRemaining: 20 }),
      "POST v1/users/referral/use-code": () => ok({ credits: 100 }),
    });
    let reread: () => void = () => undefined;
    centre({ onProfileChanged: () => new Promise<void>((resolve) => (reread = resolve)) });
    tab(/Invite Friends/);
    const field = await screen.findByRole("textbox", { name: "Enter referral code" });
    fireEvent.change(field, { target: { value: "AB12C" } });
    const form = field.closest("form")!;
    await act(async () => {
      fireEvent.submit(form);
      fireEvent.submit(form);
    });
    await waitFor(() => expect(calls("api_request", "v1/users/referral/use-code")).toHaveLength(1));
    fireEvent.change(field, { target: { value: "AB12C" } });
    await act(async () => fireEvent.submit(form));
    expect(calls("api_request", "v1/users/referral/use-code")).toHaveLength(1);
    await act(async () => reread());
  });
});

describe("store panel", () => {
  it.each([
    [
      "WEB_BILLING_UNAVAILABLE: missing handoff URL",
      "Website account management is unavailable. Try again later.",
      true,
    ],
    [
      "WEB_BILLING_UNTRUSTED_URL",
      "The website link could not be verified. Update the app or contact support.",
      true,
    ],
    [
      "WEB_BILLING_NETWORK: timed out",
      "Could not reach website account management. Check your connection and retry.",
      false,
    ],
    [
      "WEB_BILLING_BROWSER_UNAVAILABLE",
      "Could not open your browser. Check your default browser and retry.",
      false,
    ],
  ])("%j shows its message; manual pricing offered: %s", async (failure, message, manual) => {
    service(
      {},
      {
        open_web_billing: () => Promise.reject(failure),
        open_website_pricing: () => null,
      },
    );
    centre();
    fireEvent.click(button("Manage on web"));
    expect(await screen.findByText(message)).toBeTruthy();
    const pricing = screen.queryByRole("button", { name: /Sign in on the website to top up/ });
    expect(pricing !== null).toBe(manual);
    if (!pricing) return;
    fireEvent.click(pricing);
    await waitFor(() => expect(calls("open_website_pricing")).toHaveLength(1));
    fireEvent.click(button("Manage on web"));
    await waitFor(() => expect(screen.queryByRole("button", { name: /top up/ })).toBeNull());
  });

  it("sends one hand-off for a second click while it runs, and signs out on an expired session", async () => {
    let fail!: (reason: unknown) => void;
    service({}, { open_web_billing: () => new Promise((_, reject) => (fail = reject)) });
    const props = centre();
    fireEvent.click(button("Manage on web"));
    fireEvent.click(screen.getByRole("button", { name: /Opening website account management/ }));
    expect(calls("open_web_billing")).toHaveLength(1);
    await act(async () => fail("SORVANTA_AUTH_EXPIRED"));
    expect(
      await screen.findByText("Your sign-in could not be verified. Sign in again and retry."),
    ).toBeTruthy();
    expect(props.onDisconnect).toHaveBeenCalledTimes(1);
  });

  it.each([
    {
      tabName: /Settings/,
      press: "Select Avatar",
      command: "select_and_upload_avatar",
      data: { avatar: "https://cdn.sorvanta.test/me.png" },
    },
    {
      tabName: /Help/,
      press: /^Upload Screenshots \(Optional\)/,
      command: "select_and_upload_feedback_screenshot",
      data: { url: "https://cdn.sorvanta.test/shot.png" },
    },
    {
      tabName: /Help/,
      thread: true,
      press: /^Upload Screenshots \(Optional\)/,
      command: "select_and_upload_feedback_screenshot",
      data: { url: "https://cdn.sorvanta.test/shot.png" },
    },
  ])("$command (reply: $thread): pressed twice in one go, one upload", async (row) => {
    const late = held();
    const ticket = { id: 1, title: "Subtitles overlap", description: "Details of the report." };
    service(
      {
        "GET v1/feedback": () =>
          ok({ items: [{ ...ticket, type: "bug", status: 2 }], pagination: { hasMore: false } }),
        "GET v1/feedback/1/messages": () => ok({ items: [], pagination: { hasMore: false } }),
      },
      { [row.command]: () => late.promise.then((reply) => reply.body) },
    );
    centre();
    tab(row.tabName);
    if (row.thread)
      fireEvent.click((await screen.findAllByRole("button", { name: "Feedback Detail" }))[0]);
    const scope = row.thread ? within(await screen.findByRole("dialog")) : screen;
    const upload = () => scope.getByRole("button", { name: row.press });
    fireEvent.click(upload());
    fireEvent.click(upload());
    await act(async () =>
      late.release({ status: 200, body: { fileName: "me.png", response: ok(row.data) } }),
    );
    await waitFor(() => expect(upload().hasAttribute("disabled")).toBe(false));
    expect(calls(row.command)).toHaveLength(1);
  });

  const storeBuild = {
    appleAuthMode: "web",
    distributionChannel: "development",
    name: "Sorvanta Studio",
    version: "1.0.14",
    platform: "linux",
  };
  const products = [
    {
      internalProductId: "vip2",
      kind: "subscription",
      displayName: "Plus",
      description: "",
      displayPrice: "$9",
    },
  ];
  it.each([
    { action: "restore", command: "store_restore", press: "Restore purchases", store: true },
    { action: "buy", command: "store_purchase", press: "Buy", store: true },
    { action: "manual pricing", command: "open_website_pricing", press: /top up/ },
    { action: "Apple binding", command: "account_bind_apple", press: "Apple", tabName: /Settings/ },
  ])("$action: pressed twice in one task, one request", async (row) => {
    const late = held();
    service(
      {},
      {
        store_products: () => products,
        open_web_billing: () => Promise.reject("WEB_BILLING_UNAVAILABLE"),
        [row.command]: () => late.promise,
      },
    );
    centre(row.store ? { appInfo: storeBuild } : {});
    if (row.tabName) tab(row.tabName);
    if (row.command === "open_website_pricing") fireEvent.click(button("Manage on web"));
    const target = await screen.findByRole("button", { name: row.press });
    await waitFor(() => expect(target.hasAttribute("disabled")).toBe(false));
    await act(async () => {
      fireEvent.click(target);
      fireEvent.click(target);
    });
    await act(async () => late.release(ok({ status: 1, restoredCount: 0 })));
    expect(calls(row.command)).toHaveLength(1);
  });

  it("shows the store as unavailable with a retry in a store build", async () => {
    service({}, { store_products: () => Promise.reject("STORE_UNAVAILABLE") });
    centre({
      appInfo: {
        appleAuthMode: "web",
        distributionChannel: "development",
        name: "Sorvanta Studio",
        version: "1.0.14",
        platform: "linux",
      },
    });
    expect(
      await screen.findByText("In-app purchases are unavailable on this computer."),
    ).toBeTruthy();
    fireEvent.click(button("Retry"));
    await waitFor(() => expect(calls("store_products")).toHaveLength(2));
  });
});
