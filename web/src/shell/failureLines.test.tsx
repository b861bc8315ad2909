import { act, cleanup, fireEvent, render, screen, waitFor } from "@testing-library/react";
import { afterAll, afterEach, beforeAll, describe, expect, it, vi } from "vitest";
import { AccountCenter } from "../account/AccountCenter";
import { ConnectionSheet } from "../account/ConnectionSheet";
import type { WorkspaceEpisode, WorkspaceProject } from "../api";
import { installFakeShell, type FakeShell } from "../bridge/fakeShell";
import { initLocalization } from "../i18n";
import type { ShellHost } from "../ui";
import { createRestartBlockerRegistry, RestartBlockerContext } from "../ui/restartBlockers";
import { fakeHost, renderWithHost } from "../ui/testing";
import { AddEpisodeDialog } from "../workspace/add-episode/AddEpisodeDialog";
import { OutlineReview } from "../workspace/outline-review/OutlineReview";
import ProductionSheet from "../workspace/production-sheet/ProductionSheet";
import QuickClip from "../workspace/quick-clip/QuickClip";
import ShotEditor from "../workspace/shot-editor/ShotEditor";
import Showcase from "../workspace/showcase/Showcase";

// Every way a request can fail, as the native side hands it to the page, fed to every screen
// that shows failures: the user reads words, never a code, a status, JSON or a placeholder.

type Args = Record<string, unknown> | undefined;

/** The native answer to a failed service request; a thrown text is the command's rejection. */
const failureKinds: [string, () => unknown][] = [
  [
    "a cut connection",
    () => {
      throw "SORVANTA_NETWORK_ERROR";
    },
  ],
  [
    "the time limit",
    () => {
      throw "SORVANTA_REQUEST_FAILED";
    },
  ],
  ["a 403 that is not JSON", () => standIn(403, "SORVANTA_INVALID_RESPONSE")],
  ["a 429 that is not JSON", () => standIn(429, "SORVANTA_INVALID_RESPONSE")],
  ["an HTML 502", () => standIn(502, "SORVANTA_SERVICE_UNAVAILABLE")],
  ["a gateway time-out", () => standIn(504, "SORVANTA_SERVICE_UNAVAILABLE")],
  ["a 409 without words", () => ({ status: 409, body: { error: 40900 } })],
  [
    "an envelope refusal",
    () => ({ status: 200, body: { error: 40201, message: "Not enough credits" } }),
  ],
  ["a lost session", () => ({ status: 401, body: { error: 401, message: "expired" } })],
];

function standIn(status: number, message: string) {
  return { status, body: { error: status, message } };
}

const machineText = [
  /SORVANTA_/,
  /\b\d{3}\b/,
  /[{}[\]]/,
  /undefined/,
  /\[object Object\]/,
  /Sorvanta API returned/,
];

const episode = {
  id: "episode-7",
  remoteId: 7,
  episodeNo: 1,
  title: "Dawn",
  shots: [
    {
      id: "shot-1",
      remoteId: 31,
      boardNo: 1,
      title: "The station at dawn",
      scene: "Mira waits on the platform.",
      durationSec: 5,
      framing: "",
      movement: "",
      status: "draft",
      visual: "",
    },
  ],
};
const project = {
  id: "cloud-9",
  remoteId: 9,
  origin: "cloud",
  title: "Rain",
  logline: "A bakery at midnight.",
  status: "review",
  format: "Series",
  remoteStatus: "outline_ready",
  episodes: [episode],
  characters: [],
  outline: [{ episodeNo: 1, title: "One", synopsis: "A" }],
  scriptPayable: 72,
} as unknown as WorkspaceProject;

const appInfo = {
  appleAuthMode: "web",
  distributionChannel: "direct",
  name: "Sorvanta Studio",
  version: "1.0.14",
  platform: "linux",
};

const hostWithShot = (): ShellHost =>
  fakeHost({
    refreshProject: vi.fn(async () => undefined),
    selection: {
      project,
      episode: episode as unknown as WorkspaceEpisode,
      shotId: "shot-1",
    } as never,
  });

/** The episode the production sheet reads, so that its writes are the requests that fail. */
const episodeRead = (args: Args) =>
  args?.method === "GET" && args.path === "v1/tobrel/drama/episode/7"
    ? {
        status: 200,
        body: {
          error: 0,
          data: {
            episode: { id: 7, episodeNo: 1, status: "done", content: "Script" },
            storyboards: [],
            projectStatus: "ongoing",
          },
        },
      }
    : undefined;

const click = async (name: string) => {
  await act(async () => fireEvent.click(screen.getByRole("button", { name })));
};

interface FailingScreen {
  name: string;
  show: () => unknown;
  /** The press that sends the request that fails; none when the screen's reads fail. */
  act?: () => Promise<void>;
  /** A request that answers as it should, so the screen gets to the one that fails. */
  passes?: (args: Args) => unknown;
  /** A native command besides the service requests that fails the same way. */
  command?: string;
}

const screens: FailingScreen[] = [
  {
    name: "the shot editor",
    show: () =>
      renderWithHost(<ShotEditor open onClose={() => {}} args={undefined} />, hostWithShot()),
    act: () => click("Star this shot"),
  },
  {
    name: "the quick clip",
    show: () => renderWithHost(<QuickClip open onClose={() => {}} />),
  },
  {
    name: "the outline confirm",
    show: () =>
      render(
        <OutlineReview
          project={project}
          onManageCharacters={vi.fn()}
          onOpenSettings={vi.fn()}
          onChanged={vi.fn(async () => undefined)}
          onError={vi.fn()}
          onRequireAIConsent={vi.fn(async () => true)}
        />,
      ),
    act: async () => {
      await click("Confirm Casting · Action!");
      await act(async () =>
        fireEvent.click(await screen.findByRole("button", { name: "Confirm" })),
      );
    },
  },
  {
    name: "the add-episode dialog",
    show: () =>
      render(
        <AddEpisodeDialog
          open
          project={project}
          scriptPrice={10}
          boardImagePrice={2}
          videoPricePerShot={5}
          onAdded={vi.fn(async () => undefined)}
          onClose={vi.fn()}
          onError={vi.fn()}
          onRequireAIConsent={async () => true}
        />,
      ),
    act: async () => {
      fireEvent.change(screen.getByRole("textbox", { name: "What happens next?" }), {
        target: { value: "They meet again." },
      });
      const confirm = screen.getAllByRole("button").find((b) => b.closest(".modal-footer"));
      await act(async () => fireEvent.click(confirm!));
    },
  },
  {
    name: "the production sheet",
    show: () =>
      renderWithHost(<ProductionSheet open onClose={() => {}} args={undefined} />, hostWithShot()),
    passes: episodeRead,
    act: async () => {
      fireEvent.change(await screen.findByRole("textbox", { name: "Edit the script" }), {
        target: { value: "Script, edited" },
      });
      await click("Save script");
    },
  },
  {
    name: "the production sheet's AI rewrite",
    show: () =>
      renderWithHost(
        <ProductionSheet open onClose={() => {}} args={undefined} />,
        fakeHost({
          ...hostWithShot(),
          prices: {
            prices: { tiers: [], actions: { rewrite: { credits: 8, memberCredits: 6 } } },
            styles: { active: [] },
          },
        } as Partial<ShellHost>),
      ),
    passes: episodeRead,
    act: async () => {
      fireEvent.change(await screen.findByRole("textbox", { name: "AI rewrite" }), {
        target: { value: "Make it rain harder." },
      });
      await click("AI rewrite");
      await act(async () =>
        fireEvent.click(await screen.findByRole("button", { name: /^Confirm/ })),
      );
    },
  },
  {
    name: "the account sheet's profile",
    show: () =>
      render(
        <RestartBlockerContext.Provider value={createRestartBlockerRegistry().register}>
          <ConnectionSheet
            open
            connected
            appInfo={appInfo}
            onClose={vi.fn()}
            onSendCode={vi.fn()}
            onConnect={vi.fn()}
            onAppleConnect={vi.fn()}
            onDisconnect={vi.fn()}
            onDeleteAccount={vi.fn()}
          />
        </RestartBlockerContext.Provider>,
      ),
  },
  {
    name: "the account centre's Apple binding",
    show: () =>
      render(
        <RestartBlockerContext.Provider value={createRestartBlockerRegistry().register}>
          <AccountCenter
            appInfo={appInfo}
            profile={{ account: 10, nick_name: "Mira Chen", member_level: 3 }}
            profileLoading={false}
            onProfileChanged={vi.fn(async () => undefined)}
            onDisconnect={vi.fn(async () => undefined)}
            onDeleteAccount={vi.fn(async () => undefined)}
            onClose={vi.fn()}
          />
        </RestartBlockerContext.Provider>,
      ),
    command: "account_bind_apple",
    passes: (args) =>
      String(args?.path).startsWith("v1/users/check_user_bind")
        ? { status: 200, body: { error: 0, data: { apple: false } } }
        : undefined,
    act: async () => {
      fireEvent.click(screen.getByRole("tab", { name: /Settings/ }));
      const apple = await screen.findByRole("button", { name: "Apple" });
      await waitFor(() => expect(apple.hasAttribute("disabled")).toBe(false));
      await act(async () => fireEvent.click(apple));
    },
  },
  {
    name: "the showcase",
    show: () => renderWithHost(<Showcase />),
  },
];

let shell: FakeShell | null = null;

beforeAll(async () => {
  await initLocalization();
});
afterEach(() => {
  cleanup();
  shell?.remove();
  shell = null;
});
afterAll(() => vi.restoreAllMocks());

const textsOf = (selector: string) =>
  [...document.querySelectorAll(selector)].map((line) => line.textContent?.trim() ?? "");
/** Alerts and error lines; and status lines, where an outcome left unknown is said. */
const failureTexts = () => textsOf("[role=alert], .form-error");
const statusTexts = () => textsOf("[role=status]");

describe.each(screens)("$name", ({ show, act: press, passes, command: failing }) => {
  it.each(failureKinds)("says %s in words", async (kind, fail) => {
    shell = installFakeShell((command, args) => {
      if (command !== "api_request" && command !== failing) return null;
      return passes?.(args) ?? fail();
    });
    show();
    const resting = new Set(statusTexts());
    await press?.();
    if (kind !== "a lost session") {
      await waitFor(() =>
        expect(
          [...failureTexts(), ...statusTexts().filter((text) => !resting.has(text))].join(""),
        ).not.toBe(""),
      );
    } else {
      await waitFor(() =>
        expect(shell?.calls.some((call) => call.command === "api_request")).toBe(true),
      );
    }
    for (const text of [...failureTexts(), ...statusTexts()]) {
      for (const machine of machineText) expect(text).not.toMatch(machine);
    }
  });
});
