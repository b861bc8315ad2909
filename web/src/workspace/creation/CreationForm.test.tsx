import { act, cleanup, fireEvent, screen, waitFor, within } from "@testing-library/react";
import { afterEach, beforeAll, beforeEach, describe, expect, it, vi } from "vitest";
import { SorvantaApiError } from "../../api";
import type { CostEstimate, PricesAndStyles } from "../../api/types";
import { initLocalization } from "../../i18n";
import type { ShellHost } from "../../ui";
import { fakeHost, renderWithHost } from "../../ui/testing";
import CreationForm from "./CreationForm";
import type { CreationFormArgs } from "./formArgs";
import { catalog } from "./testing";

vi.mock("../../api", async (original) => ({
  ...(await original<typeof import("../../api")>()),
  getEpisodeCostEstimate: vi.fn(),
  getUserInfo: vi.fn(),
  getCollections: vi.fn(async () => []),
  getCast: vi.fn(async () => ({ characters: [], limit: 20, tier: 3 })),
  importDocument: vi.fn(),
  postPolishPromptIdea: vi.fn(),
}));

const api = await import("../../api");
const estimate = vi.mocked(api.getEpisodeCostEstimate);
const userInfo = vi.mocked(api.getUserInfo);
const importDocument = vi.mocked(api.importDocument);
const polishIdea = vi.mocked(api.postPolishPromptIdea);

const prices: PricesAndStyles = { prices: catalog, styles: { active: [] } };

const quote = (fields: Partial<CostEstimate> = {}): CostEstimate => ({
  estimate: 10,
  listEstimate: 12,
  media: false,
  balance: 500,
  sufficient: true,
  precheck: true,
  breakdown: [{ step: "script", credits: 10, unitList: 12, count: 1 }],
  fullEpisode: { estimate: 58, listEstimate: 73 },
  ...fields,
});

function deferred<T>() {
  let resolve!: (value: T) => void;
  const promise = new Promise<T>((done) => {
    resolve = done;
  });
  return { promise, resolve };
}

function hostWith(change: Partial<ShellHost> = {}): ShellHost {
  return fakeHost({
    prices,
    submitCreation: vi.fn(async () => true),
    ...change,
  });
}

function renderForm(host: ShellHost, args?: CreationFormArgs) {
  return renderWithHost(<CreationForm open onClose={vi.fn()} args={args} />, host);
}

const enabled = (element: HTMLElement) => !(element as HTMLButtonElement).disabled;
const idea = () => screen.getByLabelText("Your idea");
const typeIdea = (text: string) => fireEvent.change(idea(), { target: { value: text } });
const action = () => screen.getByRole("button", { name: "Action!" });
const layer = () => screen.queryByRole("dialog", { name: "Confirm this creation" });

/** What a browser does when the focused control disables itself (jsdom keeps the focus there). */
function dropFocusToBody() {
  document.body.tabIndex = -1;
  document.body.focus();
  document.body.removeAttribute("tabindex");
}

async function openLayer(host: ShellHost) {
  renderForm(host);
  typeIdea("A lighthouse keeper adopts a robot gull.");
  await waitFor(() => expect(enabled(action())).toBe(true));
  fireEvent.click(action());
  await waitFor(() => expect(layer()).not.toBeNull());
}

beforeAll(async () => {
  await initLocalization();
});

beforeEach(() => {
  estimate.mockReset();
  estimate.mockResolvedValue(quote());
  userInfo.mockReset();
  userInfo.mockResolvedValue({ account: 500 });
});

afterEach(() => {
  cleanup();
  vi.restoreAllMocks();
});

describe("CreationForm", () => {
  it("confirms the quoted price and creates with the opening's key", async () => {
    const host = hostWith();
    await openLayer(host);
    expect(screen.getByText("500 credits available")).toBeTruthy();
    fireEvent.click(screen.getByRole("button", { name: "Confirm" }));
    await waitFor(() => expect(host.submitCreation).toHaveBeenCalledTimes(1));
    const [request, key] = vi.mocked(host.submitCreation).mock.calls[0];
    expect(request).toMatchObject({
      idea: "A lighthouse keeper adopts a robot gull.",
      workflow: "step",
    });
    expect(key).toMatch(/^desktop-/);
  });

  // While the price is asked, Action! is disabled, and a browser drops the focus of a control
  // that disables itself: the layer cannot count on finding its opener focused.
  it.each([
    ["keeps the focus while quoting", false],
    ["loses the focus while quoting", true],
  ])("gives the focus back to Action! on Escape when it %s", async (_case, dropsFocus) => {
    renderForm(hostWith());
    typeIdea("A lighthouse keeper adopts a robot gull.");
    await waitFor(() => expect(enabled(action())).toBe(true));
    action().focus();
    fireEvent.click(action());
    if (dropsFocus) dropFocusToBody();
    await waitFor(() => expect(layer()).not.toBeNull());
    fireEvent.keyDown(window, { key: "Escape" });
    await waitFor(() => expect(layer()).toBeNull());
    expect(document.activeElement).toBe(action());
  });

  it("ends with formChanged and no layer when the idea is edited during the quote", async () => {
    const host = hostWith();
    renderForm(host);
    typeIdea("First idea.");
    await waitFor(() => expect(enabled(action())).toBe(true));
    const pending = deferred<CostEstimate>();
    estimate.mockReturnValueOnce(pending.promise);
    fireEvent.click(action());
    typeIdea("A different idea.");
    await act(async () => pending.resolve(quote()));
    await screen.findByText(
      "Your story or settings changed. Review the updated budget and try again.",
    );
    expect(layer()).toBeNull();
    expect(host.submitCreation).not.toHaveBeenCalled();
  });

  it("stops before creating when the quote at Confirm turns insufficient", async () => {
    const host = hostWith();
    await openLayer(host);
    estimate.mockResolvedValueOnce(
      quote({ sufficient: false, estimate: 70, balance: 65, fullEpisode: undefined }),
    );
    userInfo.mockResolvedValueOnce({ account: 65 });
    fireEvent.click(screen.getByRole("button", { name: "Confirm" }));
    await screen.findByText(
      "This episode needs about 70 credits. You have 65. Nothing has been charged.",
    );
    expect(screen.getByRole("button", { name: "Get credits" })).toBeTruthy();
    expect(host.submitCreation).not.toHaveBeenCalled();
  });

  it("asks again when the charge rose after Confirm, and creates at the confirmed figure", async () => {
    const host = hostWith();
    await openLayer(host);
    const raised = quote({ breakdown: [{ step: "script", credits: 40, unitList: 48, count: 1 }] });
    estimate.mockResolvedValue(raised);
    fireEvent.click(screen.getByRole("button", { name: "Confirm" }));
    await screen.findByText(
      "The price went up to 40 credits. Nothing has been charged: press Confirm again to go ahead.",
    );
    expect(within(layer()!).getByText("40 credits")).toBeTruthy();
    expect(host.submitCreation).not.toHaveBeenCalled();
    fireEvent.click(screen.getByRole("button", { name: "Confirm" }));
    await waitFor(() => expect(host.submitCreation).toHaveBeenCalledTimes(1));
  });

  it.each([
    ["the same", 10],
    ["a lower", 8],
  ])("creates at once when the charge at Confirm is %s figure", async (_case, credits) => {
    const host = hostWith();
    await openLayer(host);
    estimate.mockResolvedValue(
      quote({ breakdown: [{ step: "script", credits, unitList: 12, count: 1 }] }),
    );
    fireEvent.click(screen.getByRole("button", { name: "Confirm" }));
    await waitFor(() => expect(host.submitCreation).toHaveBeenCalledTimes(1));
  });

  it("offers the switch to step when the automatic run does not fit the balance", async () => {
    userInfo.mockResolvedValue({ account: 50 });
    estimate.mockResolvedValue(quote({ balance: 50 }));
    const host = hostWith();
    renderForm(host);
    typeIdea("A robot gull learns to sing.");
    fireEvent.click(screen.getByRole("radio", { name: /Run it for me/ }));
    await waitFor(() => expect(enabled(action())).toBe(true));
    fireEvent.click(action());
    await screen.findByText(/This episode needs about 58 credits\. You have 50\./);
    fireEvent.click(screen.getByRole("button", { name: "Switch to Step by step" }));
    await screen.findByText(/Whole episode ≈ 58 credits; you have 50\..*about 8 more/);
    expect(screen.getAllByRole("button", { name: "Get credits" })).toHaveLength(1);
    expect(enabled(screen.getByRole("button", { name: "Confirm" }))).toBe(true);
  });

  it.each([
    [409, "A generation is already running"],
    [403, "You don't have access to this. Check your plan or account, then try again."],
    [404, "This is no longer there. Refresh and try again."],
    [429, "Too many requests right now. Wait a moment, then try again."],
    [400, "Network hiccup — please try again."],
  ])("says what a create refused by HTTP %i means", async (status, line) => {
    const refusal = new SorvantaApiError(`Sorvanta API returned ${status}.`, status, {
      status,
      body: { error: status * 100 },
    });
    const host = hostWith({ submitCreation: vi.fn().mockRejectedValue(refusal) });
    await openLayer(host);
    fireEvent.click(screen.getByRole("button", { name: "Confirm" }));
    expect((await screen.findByRole("alert")).textContent).toBe(line);
  });

  it("keeps the key for an unchanged retry and renews it for an edited request", async () => {
    const host = hostWith({
      submitCreation: vi
        .fn()
        .mockRejectedValueOnce(new Error("SORVANTA_NETWORK_ERROR"))
        .mockRejectedValueOnce(new Error("SORVANTA_NETWORK_ERROR"))
        .mockResolvedValue(true),
    });
    await openLayer(host);
    const confirm = () => fireEvent.click(screen.getByRole("button", { name: "Confirm" }));
    confirm();
    await screen.findByText("Network error, please retry");
    confirm();
    await waitFor(() => expect(host.submitCreation).toHaveBeenCalledTimes(2));
    fireEvent.click(within(layer()!).getByRole("button", { name: "Cancel" }));
    typeIdea("A robot gull learns to sing opera.");
    await waitFor(() => expect(enabled(action())).toBe(true));
    fireEvent.click(action());
    await waitFor(() => expect(layer()).not.toBeNull());
    confirm();
    await waitFor(() => expect(host.submitCreation).toHaveBeenCalledTimes(3));
    const keys = vi.mocked(host.submitCreation).mock.calls.map((call) => call[1]);
    expect(keys[1]).toBe(keys[0]);
    expect(keys[2]).not.toBe(keys[0]);
    expect(host.onError).toHaveBeenCalledTimes(2);
  });

  it("drops an imported document that expired while the layer was open", async () => {
    importDocument.mockResolvedValue({
      docId: "doc-1",
      fileName: "harbour.txt",
      chapters: [{ idx: 1, title: "Arrival", charCount: 1200 }],
      totalChars: 1200,
      suggestedMapping: [[1]],
      expiresIn: 1800,
    });
    const host = hostWith();
    renderForm(host);
    fireEvent.click(screen.getByRole("radio", { name: /Adapt a story/ }));
    fireEvent.click(screen.getByRole("button", { name: "Choose a file" }));
    await screen.findByText("harbour.txt");
    const start = screen.getByRole("button", { name: "Start Adapting" });
    await waitFor(() => expect(enabled(start)).toBe(true));
    fireEvent.click(start);
    await waitFor(() => expect(layer()).not.toBeNull());
    const later = Date.now() + 3_600_000;
    vi.spyOn(Date, "now").mockReturnValue(later);
    fireEvent.click(screen.getByRole("button", { name: "Confirm" }));
    await screen.findByText("Network hiccup — please try again.");
    expect(screen.queryByText("harbour.txt")).toBeNull();
    expect(host.submitCreation).not.toHaveBeenCalled();
  });

  it("makes a local draft while signed out, without prices or quotes", async () => {
    const host = hostWith({ connected: false });
    renderForm(host);
    typeIdea("A robot gull learns to sing.");
    fireEvent.click(screen.getByRole("button", { name: "Create draft" }));
    await waitFor(() => expect(host.submitCreation).toHaveBeenCalledTimes(1));
    expect(estimate).not.toHaveBeenCalled();
    expect(screen.getByText("Saved locally first. No generation or credits yet.")).toBeTruthy();
  });
});

describe("a pasted idea over the limit", () => {
  it("keeps 2,000 characters and says how many were cut", () => {
    renderForm(hostWith());
    typeIdea("x".repeat(10_000));
    expect((idea() as HTMLTextAreaElement).value).toHaveLength(2_000);
    expect(screen.getByRole("status").textContent).toBe(
      "The text was too long: 8,000 characters at the end were cut off.",
    );
  });
});

describe("pressed twice in one task", () => {
  const held = () => new Promise<never>(() => undefined);
  const submitCreation = vi.fn(held);
  const twice = (button: HTMLElement) =>
    act(async () => {
      fireEvent.click(button);
      fireEvent.click(button);
    });
  it.each([
    {
      action: "Choose a file",
      sent: () => importDocument.mock.calls.length,
      press: async () => {
        renderForm(hostWith());
        fireEvent.click(screen.getByRole("radio", { name: /Adapt a story/ }));
        importDocument.mockReset().mockImplementation(held);
        await twice(screen.getByRole("button", { name: "Choose a file" }));
      },
    },
    {
      action: "Enhance",
      sent: () => polishIdea.mock.calls.length,
      press: async () => {
        renderForm(hostWith());
        typeIdea("A lighthouse keeper adopts a robot gull.");
        polishIdea.mockReset().mockImplementation(held);
        await twice(screen.getByRole("button", { name: /Enhance/ }));
      },
    },
    {
      action: "Action!",
      sent: () => userInfo.mock.calls.length - 1,
      press: async () => {
        renderForm(hostWith());
        typeIdea("A lighthouse keeper adopts a robot gull.");
        await waitFor(() => expect(enabled(action())).toBe(true));
        await waitFor(() => expect(userInfo).toHaveBeenCalledTimes(1));
        userInfo.mockImplementation(held);
        await twice(action());
      },
    },
    {
      action: "Confirm",
      sent: () => submitCreation.mock.calls.length,
      press: async () => {
        await openLayer(hostWith({ submitCreation }));
        await twice(screen.getByRole("button", { name: "Confirm" }));
        await waitFor(() => expect(submitCreation).toHaveBeenCalled());
      },
    },
  ])("$action sends once", async (row) => {
    await row.press();
    await act(async () => {});
    expect(row.sent()).toBe(1);
  });
});

describe("the guided cast step", () => {
  it("shows only portraits whose address passes the https check", async () => {
    vi.mocked(api.getCast).mockResolvedValueOnce({
      characters: [
        {
          id: 1,
          name: "Mira",
          kind: "human",
          imageStatus: "done",
          imageUrl: "https://cos.test/m.jpg",
        },
        {
          id: 2,
          name: "Otto",
          kind: "human",
          imageStatus: "done",
          imageUrl: "http://cos.test/o.jpg",
        },
        {
          id: 3,
          name: "Lena",
          kind: "human",
          imageStatus: "done",
          imageUrl: "javascript:alert(1)",
        },
      ],
      limit: 20,
      tier: 3,
    });
    renderForm(hostWith(), { guided: true });
    fireEvent.click(await screen.findByRole("button", { name: "Continue" }));
    const mira = await screen.findByRole("radio", { name: "Mira" });
    const sources = [mira, screen.getByRole("radio", { name: "Otto" })]
      .concat(screen.getByRole("radio", { name: "Lena" }))
      .map((card) => card.querySelector("img")?.getAttribute("src") ?? null);
    expect(sources).toEqual(["https://cos.test/m.jpg", null, null]);
  });
});
