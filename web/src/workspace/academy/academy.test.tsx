import { act, cleanup, fireEvent, screen, waitFor } from "@testing-library/react";
import { afterEach, beforeAll, beforeEach, describe, expect, it, vi } from "vitest";
import type { AcademyCatalog, AcademyLesson, PromptQuota } from "../../api/types";
import { changeUiLanguage, initLocalization } from "../../i18n";
import { createRestartBlockerRegistry, RestartBlockerContext, type ShellHost } from "../../ui";
import { fakeHost, renderWithHost } from "../../ui/testing";
import Academy from "./Academy";
import { progressSummary } from "./academyRules";

vi.mock("../../api", async (original) => ({
  ...(await original<typeof import("../../api")>()),
  getAcademyCatalog: vi.fn(),
  getAcademyLesson: vi.fn(),
  getAcademyProgress: vi.fn(),
  getAcademyPromptQuota: vi.fn(),
  putAcademyLessonProgress: vi.fn(),
  postAcademyPromptGenerate: vi.fn(),
}));

const api = await import("../../api");

const catalogIn = (lang: string, slugs = ["hook", "conflict", "shots"]): AcademyCatalog => ({
  title: `Academy ${lang}`,
  version: "2026.4",
  // Out of order on purpose: the path sorts by order.
  lessons: [
    { slug: slugs[2], title: `Shots ${lang}`, order: 3, level: "craft", minutes: 10, summary: "" },
    {
      slug: slugs[0],
      title: `Hook ${lang}`,
      order: 1,
      level: "foundation",
      minutes: 6,
      summary: "",
    },
    {
      slug: slugs[1],
      title: `Conflict ${lang}`,
      order: 2,
      level: "foundation",
      minutes: 8,
      summary: "",
    },
  ],
});

const lessonIn = (slug: string, lang: string): AcademyLesson => ({
  slug,
  title: `Lesson ${slug} ${lang}`,
  summary: "<b>not markup</b>",
  outcome: "A five-second hook.",
  level: "foundation",
  minutes: 6,
  order: 1,
  chapters: [{ title: "Start inside the moment", body: "Skip the wide shot." }],
  checklist: ["One clear emotion"],
  practiceTitle: "Stop the scroll",
  practiceBrief: "Write the first five seconds.",
  practicePlaceholder: "A bride reads a text…",
  promptStarter: "  A bride at the altar glances at her phone.  ",
});

const memberQuota: PromptQuota = {
  requiresMembership: false,
  memberLevel: 3,
  remaining: 26,
  limit: 30,
};

function renderAcademy(host: ShellHost, register = createRestartBlockerRegistry()) {
  renderWithHost(
    <RestartBlockerContext value={register.register}>
      <Academy />
    </RestartBlockerContext>,
    host,
  );
  return register;
}

async function openLabWithIdea(idea: string) {
  fireEvent.click(await screen.findByRole("button", { name: "Prompt Lab" }));
  fireEvent.change(screen.getByRole("textbox"), { target: { value: idea } });
}

const generateButton = () =>
  document.querySelector<HTMLButtonElement>(".academy-lab-form .primary-button")!;

beforeAll(async () => {
  await initLocalization();
});

beforeEach(() => {
  vi.mocked(api.getAcademyCatalog).mockImplementation(async (lang) => catalogIn(lang ?? "en"));
  vi.mocked(api.getAcademyLesson).mockImplementation(async (slug, lang) =>
    lessonIn(slug, lang ?? "en"),
  );
  vi.mocked(api.getAcademyProgress).mockResolvedValue({
    items: [{ lessonSlug: "hook", completedAt: "2026-12-02T09:14:00Z", progressPct: 100 }],
    completedCount: 1,
    totalCount: 3,
  });
  vi.mocked(api.getAcademyPromptQuota).mockResolvedValue(memberQuota);
  vi.mocked(api.putAcademyLessonProgress).mockResolvedValue({});
  vi.mocked(api.postAcademyPromptGenerate).mockImplementation(async (body) => ({
    title: "Shot plan: the altar",
    displayPrompt: `${body.idea} Slow push-in.`,
    productionPrompt: "SHOT 1 (15s) close-up",
    shotPlan: [{ shot: 1, beat: "Hook", durationSec: 15, camera: "Push-in", action: "Freeze" }],
    quota: { ...memberQuota, remaining: memberQuota.remaining - 1 },
  }));
});

afterEach(async () => {
  cleanup();
  vi.clearAllMocks();
  await act(() => changeUiLanguage("en"));
});

describe("Academy path and lessons", () => {
  it("lists the lessons by order, numbered from 01, and opens the first one", async () => {
    renderAcademy(fakeHost());
    await screen.findByText("Lesson hook en");
    const items = [...document.querySelectorAll(".academy-path-item")].map((el) => el.textContent);
    expect(items[0]).toContain("Hook en");
    expect(items[1]).toMatch(/^02Conflict en/);
    expect(items[2]).toMatch(/^03Shots en/);
    expect(screen.getByText("Curriculum 2026.4")).toBeTruthy();
    expect(await screen.findByText("1 of 3 lessons completed")).toBeTruthy();
    // Service text is shown as text, never as markup.
    expect(screen.getByText("<b>not markup</b>")).toBeTruthy();
    expect(document.querySelector(".academy-lesson b")).toBeNull();
  });

  it("counts completions itself when the service leaves the count out", () => {
    const items = [
      { lessonSlug: "a", completedAt: "2026-12-01T00:00:00Z", progressPct: 40 },
      { lessonSlug: "b", completedAt: null, progressPct: 100 },
      { lessonSlug: "c", completedAt: null, progressPct: 60 },
    ];
    const progress = { items } as unknown as Parameters<typeof progressSummary>[0];
    expect(progressSummary(progress, 4)).toEqual({ done: 2, total: 4, percent: 50 });
    expect(progressSummary(undefined, 0)).toEqual({ done: 0, total: 0, percent: 0 });
  });

  it.each(["catalog", "lesson"])(
    "drops a %s answer in the old language that lands after the new one",
    async (slowRead) => {
      renderAcademy(fakeHost());
      fireEvent.click(await screen.findByText("Conflict en"));
      await screen.findByText("Lesson conflict en");

      // The Japanese answer of one read hangs until released; everything else comes at once.
      const late: (() => void)[] = [];
      const slowInJapanese =
        <A extends unknown[], T>(read: string, answer: (...args: A) => T) =>
        (...args: A) =>
          new Promise<T>((resolve) => {
            if (read === slowRead && args.includes("ja")) late.push(() => resolve(answer(...args)));
            else resolve(answer(...args));
          });
      vi.mocked(api.getAcademyCatalog).mockImplementation(
        slowInJapanese("catalog", (lang?: string) => catalogIn(lang ?? "en")),
      );
      vi.mocked(api.getAcademyLesson).mockImplementation(
        slowInJapanese("lesson", (slug: string, lang?: string) => lessonIn(slug, lang ?? "en")),
      );
      await act(() => changeUiLanguage("ja"));
      if (slowRead === "lesson") await screen.findByText("Conflict ja");
      await act(() => changeUiLanguage("Hans"));
      await screen.findByText("Lesson conflict Hans");
      expect(late).toHaveLength(1);
      await act(async () => late[0]());

      expect(screen.queryByText("Lesson conflict ja")).toBeNull();
      expect(screen.queryByText("Conflict ja")).toBeNull();
      expect(screen.getByText("Lesson conflict Hans")).toBeTruthy();
      expect(screen.getByText("Conflict Hans")).toBeTruthy();
    },
  );

  it("shows a failed lesson read with a retry that reads it again", async () => {
    const failure = new Error("offline");
    vi.mocked(api.getAcademyLesson).mockRejectedValueOnce(failure);
    const host = fakeHost();
    renderAcademy(host);
    expect(await screen.findByText("The lesson room could not load.")).toBeTruthy();
    expect(host.onError).toHaveBeenCalledWith(failure);
    fireEvent.click(screen.getByRole("button", { name: "Try again" }));
    expect(await screen.findByText("Lesson hook en")).toBeTruthy();
  });

  it("refuses a lesson slug that the relay would not pass, without sending it", async () => {
    vi.mocked(api.getAcademyCatalog).mockResolvedValue(catalogIn("en", ["intro 1", "b", "c"]));
    const host = fakeHost();
    renderAcademy(host);
    expect(await screen.findByText("The lesson room could not load.")).toBeTruthy();
    expect(api.getAcademyLesson).not.toHaveBeenCalled();
    fireEvent.click(screen.getByText("Conflict en"));
    await screen.findByText("Lesson b en");
  });

  it("marks a lesson complete and reads the progress again; a failure says so", async () => {
    const host = fakeHost();
    renderAcademy(host);
    fireEvent.click(await screen.findByText("Conflict en"));
    await screen.findByText("Lesson conflict en");
    fireEvent.click(screen.getByRole("button", { name: "Mark lesson complete" }));
    await waitFor(() => expect(api.getAcademyProgress).toHaveBeenCalledTimes(2));
    expect(api.putAcademyLessonProgress).toHaveBeenCalledWith("conflict", true, 100);

    const refusal = new Error("nope");
    vi.mocked(api.putAcademyLessonProgress).mockRejectedValueOnce(refusal);
    fireEvent.click(screen.getByRole("button", { name: "Mark lesson complete" }));
    expect(await screen.findByText("That didn't save. Tap again.")).toBeTruthy();
    expect(host.onError).toHaveBeenCalledWith(refusal);
  });
});

describe("Academy gates", () => {
  const gates: [string, Partial<ShellHost>, PromptQuota | null, string][] = [
    ["signed out", { connected: false }, null, "Sign in to continue"],
    ["a level-1 member", {}, { ...memberQuota, memberLevel: 1 }, "Unlock with Plus"],
    [
      "a quota that needs membership",
      {},
      { ...memberQuota, requiresMembership: true },
      "Unlock with Plus",
    ],
  ];

  it.each(gates)(
    "%s: generate opens the account and sends nothing",
    async (_, change, quota, label) => {
      if (quota) vi.mocked(api.getAcademyPromptQuota).mockResolvedValue(quota);
      const host = fakeHost(change);
      renderAcademy(host);
      await openLabWithIdea("ab ");
      await waitFor(() => expect(generateButton().textContent).toBe(label));
      // Still needs an idea of four characters.
      expect(generateButton().disabled).toBe(true);
      fireEvent.change(screen.getByRole("textbox"), { target: { value: "A bride at the altar" } });
      expect(generateButton().disabled).toBe(false);
      fireEvent.click(generateButton());
      await waitFor(() => expect(vi.mocked(host.openDialog).mock.calls).toEqual([["connection"]]));
      expect(host.onRequireAIConsent).not.toHaveBeenCalled();
      expect(api.postAcademyPromptGenerate).not.toHaveBeenCalled();
    },
  );

  it("signed out: marking complete opens the account, reads no progress or quota", async () => {
    const host = fakeHost({ connected: false });
    renderAcademy(host);
    await screen.findByText("Lesson hook en");
    expect(screen.getAllByText("Sign in to view your quota").length).toBeGreaterThan(0);
    fireEvent.click(screen.getByRole("button", { name: "Mark lesson complete" }));
    expect(vi.mocked(host.openDialog).mock.calls).toEqual([["connection"]]);
    expect(api.putAcademyLessonProgress).not.toHaveBeenCalled();
    expect(api.getAcademyProgress).not.toHaveBeenCalled();
    expect(api.getAcademyPromptQuota).not.toHaveBeenCalled();
  });
});

describe("Prompt lab", () => {
  it("seeds the idea from the lesson and sends a new idempotency key on every press", async () => {
    const host = fakeHost();
    renderAcademy(host);
    fireEvent.click(await screen.findByRole("button", { name: "Practice in Prompt Lab" }));
    const idea = screen.getByRole<HTMLTextAreaElement>("textbox");
    expect(idea.value).toBe("A bride at the altar glances at her phone.");
    await screen.findByText("26 of 30 generations left this month");
    fireEvent.click(screen.getByRole("button", { name: "16:9" }));

    fireEvent.click(generateButton());
    await screen.findByText("Shot plan: the altar");
    expect(screen.getByText("25 of 30 generations left this month")).toBeTruthy();
    fireEvent.click(generateButton());
    await waitFor(() => expect(api.postAcademyPromptGenerate).toHaveBeenCalledTimes(2));

    const bodies = vi.mocked(api.postAcademyPromptGenerate).mock.calls.map(([body]) => body);
    expect(bodies[0]).toMatchObject({
      durationSec: 15,
      idea: "A bride at the altar glances at her phone.",
      lang: "en",
      lessonSlug: "hook",
      ratio: "16:9",
    });
    expect(bodies[0].idempotencyKey).toMatch(/^academy-[0-9a-f-]{36}$/);
    expect(bodies[1].idempotencyKey).not.toBe(bodies[0].idempotencyKey);
  });

  it("stops when consent is refused and says so when the coach fails", async () => {
    const refusal = new Error("quota used up");
    const consent = vi.fn().mockResolvedValueOnce(false).mockResolvedValue(true);
    const host = fakeHost({ onRequireAIConsent: consent });
    renderAcademy(host);
    await openLabWithIdea("A courier in the rain");
    await screen.findByText("26 of 30 generations left this month");
    fireEvent.click(generateButton());
    await waitFor(() => expect(consent).toHaveBeenCalledTimes(1));
    expect(api.postAcademyPromptGenerate).not.toHaveBeenCalled();

    vi.mocked(api.postAcademyPromptGenerate).mockRejectedValueOnce(refusal);
    fireEvent.click(generateButton());
    expect(
      await screen.findByText(
        "The coach could not finish this pass. Your quota was not used—please try again.",
      ),
    ).toBeTruthy();
    expect(host.onError).toHaveBeenCalledWith(refusal);
    expect(screen.getByText("26 of 30 generations left this month")).toBeTruthy();
  });

  it.each([
    ["a cut connection", new Error("SORVANTA_NETWORK_ERROR")],
    ["a gateway time-out", new api.SorvantaApiError("Gateway timeout", 504, { status: 504 })],
  ])("after %s says the result is unknown and reads the quota again", async (_, failure) => {
    const host = fakeHost();
    renderAcademy(host);
    await openLabWithIdea("A courier in the rain");
    await screen.findByText("26 of 30 generations left this month");
    vi.mocked(api.getAcademyPromptQuota).mockResolvedValue({ ...memberQuota, remaining: 25 });
    vi.mocked(api.postAcademyPromptGenerate).mockRejectedValueOnce(failure);
    fireEvent.click(generateButton());
    expect(
      await screen.findByText(
        "The connection was lost before the coach answered, so this pass may still have run and used your quota. Check your quota before you try again.",
      ),
    ).toBeTruthy();
    expect(screen.queryByText(/Your quota was not used/)).toBeNull();
    expect(await screen.findByText("25 of 30 generations left this month")).toBeTruthy();
    expect(host.onError).toHaveBeenCalledWith(failure);
  });

  it("hands the result to the quick clip with the sound muted", async () => {
    const host = fakeHost();
    renderAcademy(host);
    await openLabWithIdea("A courier in the rain");
    fireEvent.click(screen.getByRole("button", { name: "10s" }));
    await screen.findByText("26 of 30 generations left this month");
    fireEvent.click(generateButton());
    fireEvent.click(await screen.findByRole("button", { name: "Use in Quick Clip" }));
    expect(host.onMutedChange).toHaveBeenCalledWith(true);
    expect(host.openDialog).toHaveBeenCalledWith("quickClip", {
      initialDuration: 10,
      initialPrompt: "A courier in the rain Slow push-in.",
      initialRatio: "9:16",
    });
  });

  it("blocks an update restart while the frame differs from 9:16", async () => {
    const registry = renderAcademy(fakeHost());
    fireEvent.click(await screen.findByRole("button", { name: "Prompt Lab" }));
    expect(registry.isBlocked()).toBe(false);
    fireEvent.click(screen.getByRole("button", { name: "16:9" }));
    expect(registry.isBlocked()).toBe(true);
    fireEvent.click(screen.getByRole("button", { name: "9:16" }));
    expect(registry.isBlocked()).toBe(false);
  });
});
