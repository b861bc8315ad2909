import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import {
  SorvantaApiError,
  unwrapApiResult,
  type CloudStoryboard,
  type EpisodeDetail,
} from "../../api";
import { UNSETTLED_READ_LIMIT } from "./operationOutcome";
import type { Line } from "./sheetState";
import { ProductionSync, type SheetApi } from "./productionSync";

type Board = Partial<CloudStoryboard>;

function detail(
  status: string,
  content = "Old script",
  boards: Board[] = [],
  extra: Record<string, unknown> = {},
): EpisodeDetail {
  return {
    episode: { id: 7, episodeNo: 1, status, content, ...extra },
    storyboards: boards.map((board, i) => ({ id: i + 1, episodeId: 7, boardNo: i + 1, ...board })),
    projectStatus: "script_ready",
  };
}

const done = (content = "Old script", boards: Board[] = [], extra = {}) =>
  detail("done", content, boards, extra);

interface Setup {
  reads: EpisodeDetail[];
  submit?: () => Promise<unknown>;
}

function setup({ reads, submit = () => Promise.resolve({}) }: Setup) {
  const queue = [...reads];
  let last = queue[0];
  const getEpisode = vi.fn(async () => {
    last = queue.shift() ?? last;
    return structuredClone(last);
  });
  const api = {
    getEpisode,
    postEpisodeRewrite: vi.fn(submit),
    postEpisodeApplyContent: vi.fn(submit),
    postEpisodeRevert: vi.fn(submit),
    startEpisodeMedia: vi.fn(submit),
    quoteEpisodeMedia: vi.fn(submit),
    putEpisodeContent: vi.fn(async () => ({})),
  } as unknown as SheetApi;
  const onError = vi.fn();
  const onChanged = vi.fn(async () => {});
  const sync = new ProductionSync("9:7", 7, { onChanged, onError }, api);
  return { sync, api, onError, onChanged, getEpisode };
}

const context = { projectRemoteId: 9, instruction: "", consent: async () => true };
const keyOf = (line: Line | null) => (line && "key" in line ? line.key : line?.text);

async function settle(times: number) {
  for (let i = 0; i < times; i += 1) await vi.advanceTimersByTimeAsync(4000);
}

beforeEach(() => {
  vi.useFakeTimers();
});
afterEach(() => {
  vi.useRealTimers();
});

const netFailure = () => Promise.reject(new Error("SORVANTA_NETWORK_ERROR"));
const pendingBoards = [{ imageStatus: "pending" }, { imageStatus: "pending" }];

describe("following a submitted operation", () => {
  it.each([
    {
      name: "accepted rewrite, generating then done with new text",
      action: "rewrite",
      submit: () => Promise.resolve({}),
      reads: [detail("generating"), done("New script")],
      line: "productionStatus.scriptDone",
    },
    {
      name: "accepted rewrite that changes the text without a pending read",
      action: "rewrite",
      submit: () => Promise.resolve({}),
      reads: [done("New script")],
      line: "productionStatus.scriptDone",
    },
    {
      name: "accepted rewrite whose reads never show anything",
      action: "rewrite",
      submit: () => Promise.resolve({}),
      reads: [done()],
      line: "productionStatus.requestUnsettled",
    },
    {
      name: "network failure, then generating, then done",
      action: "rewrite",
      submit: netFailure,
      reads: [detail("generating"), detail("generating"), done("New script")],
      line: "productionStatus.scriptDone",
    },
    {
      name: "network failure and nothing ever changes",
      action: "rewrite",
      submit: netFailure,
      reads: [done()],
      line: "productionStatus.requestUnsettled",
    },
    {
      name: "service error 502 is uncertain too",
      action: "rewrite",
      submit: () => Promise.reject(new SorvantaApiError("Bad gateway", 502)),
      reads: [detail("generating"), done("New script")],
      line: "productionStatus.scriptDone",
    },
    {
      name: "refused as already generating is followed like an accepted one",
      action: "rewrite",
      submit: () => Promise.reject(new SorvantaApiError("busy", 409, { reason: "generating" })),
      reads: [detail("generating"), done("New script")],
      line: "productionStatus.scriptDone",
    },
    {
      name: "an envelope refusal inside a 200 is a definite answer with its own message",
      action: "rewrite",
      submit: async () =>
        unwrapApiResult({ status: 200, body: { error: 40201, message: "Not enough credits" } }),
      reads: [],
      line: "Not enough credits",
    },
    {
      name: "a revert refused as generating is a refusal, never the success text",
      action: "revert",
      submit: () =>
        Promise.reject(
          new SorvantaApiError("Episode is generating", 409, { reason: "generating" }),
        ),
      reads: [detail("generating"), done()],
      line: "Episode is generating",
    },
    {
      name: "apply rolled back",
      action: "apply",
      submit: () => Promise.resolve({}),
      reads: [detail("generating"), done("Old script", [], { errorMessage: "kept" })],
      line: "productionStatus.applyRolledBack",
    },
    {
      name: "media with a failure that was there before",
      action: "media",
      submit: () => Promise.resolve({}),
      reads: [
        done("Old script", [{ imageStatus: "pending" }, { imageStatus: "failed" }]),
        done("Old script", [{ imageStatus: "done" }, { imageStatus: "failed" }]),
      ],
      line: "drama:common.done",
    },
    {
      name: "media with a new failure for lack of credits",
      action: "media",
      submit: () => Promise.resolve({}),
      reads: [
        done("Old script", pendingBoards),
        done("Old script", [{ imageStatus: "done" }, { imageStatus: "failed_credits" }]),
      ],
      line: "productionStatus.operationFailed",
    },
  ])("$name", async ({ action, submit, reads, line: expected }) => {
    const start =
      action === "media"
        ? done("Old script", [{ imageStatus: "none" }, { imageStatus: "failed" }])
        : done("Old script", [], action === "apply" ? { contentDirty: true } : {});
    const { sync, api } = setup({ reads: [start, ...reads], submit });
    await sync.readEpisode(true);
    if (action === "media") {
      sync.patch({
        confirmation: {
          kind: "media",
          mixByStar: false,
          phase: "image",
          quote: { estimate: 10, balance: 100, shots: 2, provisional: false },
        },
      });
    } else if (action === "revert") {
      sync.openRevert();
    } else {
      sync.openScriptConfirmation(action as "apply" | "rewrite", 30);
    }
    await sync.confirm(context);
    await vi.advanceTimersByTimeAsync(0);
    // While the first is being followed, a second submission is refused.
    if (sync.state.running) {
      expect(sync.canAct()).toBe(false);
      sync.openScriptConfirmation("rewrite", 30);
      await sync.confirm(context);
    }
    const submissions = [
      api.postEpisodeRewrite,
      api.postEpisodeApplyContent,
      api.postEpisodeRevert,
      api.startEpisodeMedia,
    ]
      .map((fn) => vi.mocked(fn).mock.calls.length)
      .reduce((a, b) => a + b);
    expect(submissions).toBe(1);

    await settle(UNSETTLED_READ_LIMIT + 2);
    const line = keyOf(sync.state.error) ?? keyOf(sync.state.success);
    expect(line).toBe(expected);
    expect(sync.state.running).toBe(false);
    expect(sync.canAct()).toBe(true);
    expect(vi.getTimerCount()).toBe(0);
  });
});

describe("reads and the draft", () => {
  it("drops a read that started before a write", async () => {
    const { sync, getEpisode, api } = setup({ reads: [done("A")] });
    await sync.readEpisode(true);
    let answerStale: (value: EpisodeDetail) => void = () => {};
    getEpisode.mockImplementationOnce(() => new Promise((resolve) => (answerStale = resolve)));
    getEpisode.mockImplementationOnce(async () => done("Saved"));
    const seen: (string | null | undefined)[] = [];
    sync.subscribe(() => seen.push(sync.state.detail?.episode.content));
    void sync.readEpisode();
    sync.setDraft("  Saved ");
    const saving = sync.saveScript();
    answerStale(done("Stale"));
    await saving;
    await vi.advanceTimersByTimeAsync(0);
    expect(api.putEpisodeContent).toHaveBeenCalledWith(7, "Saved");
    expect(seen).not.toContain("Stale");
    expect(sync.state.detail?.episode.content).toBe("Saved");
    expect(sync.state.draft).toBe("Saved");
  });

  it.each([
    { edit: "My own words", newer: true, draft: "My own words" },
    { edit: "B", newer: false, draft: "B" },
    { edit: "A", newer: false, draft: "B" },
  ])("a newer script while the draft is $edit", async ({ edit, newer, draft }) => {
    const { sync } = setup({ reads: [done("A"), done("B")] });
    await sync.readEpisode(true);
    sync.setDraft(edit);
    await sync.readEpisode();
    expect(sync.state.newerScript).toBe(newer);
    expect(sync.state.draft).toBe(draft);
    sync.loadLatest();
    expect(sync.state.draft).toBe("B");
    expect(sync.state.newerScript).toBe(false);
  });

  it("publishes a polled read only when the episode differs", async () => {
    const rendering = (content: string) => done(content, pendingBoards);
    const { sync, getEpisode } = setup({
      reads: [rendering("A"), rendering("A"), rendering("A"), rendering("B")],
    });
    await sync.readEpisode(true);
    const shown = sync.state;
    let published = 0;
    sync.subscribe(() => (published += 1));
    await settle(2);
    expect(getEpisode).toHaveBeenCalledTimes(3);
    expect(published).toBe(0);
    expect(sync.state).toBe(shown);
    await settle(1);
    expect(published).toBe(1);
    expect(sync.state.detail?.episode.content).toBe("B");
    expect(sync.state.detail?.storyboards[0]).toBe(shown.detail?.storyboards[0]);
  });

  it("a native refusal before sending is a plain failure", async () => {
    const refusal = () => Promise.reject(new Error("API path is outside the desktop allowlist"));
    const { sync, onError } = setup({ reads: [done()], submit: refusal });
    await sync.readEpisode(true);
    sync.openScriptConfirmation("rewrite", 30);
    await sync.confirm(context);
    expect(keyOf(sync.state.error)).toBe("API path is outside the desktop allowlist");
    expect(sync.state.running).toBe(false);
    expect(sync.canAct()).toBe(true);
    expect(onError).toHaveBeenCalledOnce();
    expect(vi.getTimerCount()).toBe(0);
  });

  it("keeps polling behind the other-scripts gate until the scripts are written", async () => {
    const writing = { ...done(), projectStatus: "script_generating" };
    const { sync, getEpisode } = setup({
      reads: [done(), writing, writing, done()],
      submit: () => Promise.reject(new SorvantaApiError("current state (script_generating)", 400)),
    });
    await sync.readEpisode(true);
    await sync.quoteMedia(9, "image", false);
    await vi.advanceTimersByTimeAsync(0);
    expect(keyOf(sync.state.error)).toBe("production.mediaGateOtherScripts");
    await settle(3);
    expect(getEpisode).toHaveBeenCalledTimes(4);
    expect(sync.state.error).toBeNull();
    expect(vi.getTimerCount()).toBe(0);
  });

  it("tries a cut connection again, says it is reconnecting from the second failure, and recovers", async () => {
    const { sync, getEpisode } = setup({ reads: [done("A")] });
    const cut = new Error("SORVANTA_NETWORK_ERROR");
    getEpisode.mockRejectedValueOnce(cut).mockRejectedValueOnce(cut);
    await sync.readEpisode(true);
    expect(sync.state.syncError).not.toBeNull();
    await vi.advanceTimersByTimeAsync(3000);
    expect(sync.state.reconnecting).toBe(true);
    await vi.advanceTimersByTimeAsync(6000);
    expect(sync.state).toMatchObject({ reconnecting: false, syncError: null });
    expect(sync.state.detail?.episode.content).toBe("A");
    expect(vi.getTimerCount()).toBe(0);
  });
});

describe("saving a result", () => {
  const target = { id: "pdf-9", kind: "pdf", project: { id: "9", title: "Night Shift" } } as never;

  it.each([
    [
      "saved: the line says where the file went",
      { bytes: 10, path: "/home/mira/Downloads/Night Shift-script.pdf" },
      "saved",
      {
        key: "works.savedIn",
        values: { file: "Night Shift-script.pdf", folder: "/home/mira/Downloads" },
      },
    ],
    ["dialog cancelled: nothing is said", null, null, null],
  ])("%s", async (_name, answer, result, line) => {
    const { sync, api } = setup({ reads: [done()] });
    Object.assign(api, { exportArtifact: vi.fn(async () => answer) });
    expect(await sync.exportTarget(target)).toBe(result);
    expect(sync.state.success).toEqual(line);
  });
});
