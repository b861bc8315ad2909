import { act, cleanup, fireEvent, render, screen, within } from "@testing-library/react";
import { afterEach, beforeAll, beforeEach, describe, expect, it, vi } from "vitest";
import { installFakeShell, type FakeShell } from "../bridge/fakeShell";
import { changeUiLanguage, initLocalization } from "../i18n";
import { useEffect } from "react";
import { DesktopUpdateProvider } from "./DesktopUpdateProvider";
import { DesktopUpdateRoot } from "./DesktopUpdateRoot";
import { DesktopUpdateSettings } from "./DesktopUpdateSettings";
import { DesktopUpdateSidebarItem } from "./DesktopUpdateSidebarItem";
import { useRestartBlocker } from "../ui/restartBlockers";
import type { DesktopUpdateStatus } from "./updateBridge";
import { formatRemainingTime } from "./updaterCopy";

const enabled: DesktopUpdateStatus = {
  enabled: true,
  reason: null,
  channel: "direct",
  currentVersion: "1.0.14",
  busy: false,
  pending: null,
  downloaded: false,
};

let shell: FakeShell | null = null;

/** A shell whose updater answers from `answers`; a thrown text rejects the command. */
function desktopShell(answers: Record<string, (args?: Record<string, unknown>) => unknown>) {
  shell = installFakeShell((command, args) => {
    const answer = answers[command];
    if (!answer) return null;
    return answer(args);
  });
  return shell;
}

const settle = () => act(() => new Promise((resolve) => setTimeout(resolve, 0)));

function Blocker() {
  useRestartBlocker(true);
  return null;
}

beforeAll(async () => {
  await initLocalization();
});

beforeEach(async () => {
  await act(() => changeUiLanguage("en"));
  window.localStorage.clear();
});

afterEach(() => {
  cleanup();
  shell?.remove();
  shell = null;
  vi.unstubAllEnvs();
});

describe("formatRemainingTime", () => {
  it.each([
    [34, "34 sec"],
    [61, "2 min"],
    [3601, "2 hr"],
    [3600, "1 hr"],
  ])("%i s reads %s", (seconds, text) => {
    expect(formatRemainingTime(seconds, "en")).toBe(text);
  });
  it("falls back to English for a locale it cannot use", () => {
    expect(formatRemainingTime(5, "not a locale!")).toBe("5 sec");
  });
});

describe("the notice", () => {
  it("offers the update, shows download progress and hands the restart to the guard", async () => {
    let sendRecord: (record: unknown) => void = () => undefined;
    let finishDownload: (value: unknown) => void = () => undefined;
    const fake = desktopShell({
      desktop_update_status: () => enabled,
      desktop_update_check: () => ({ version: "1.0.15", notes: "Faster previews" }),
      desktop_update_download: () => new Promise((resolve) => (finishDownload = resolve)),
      desktop_update_install: () => new Promise(() => undefined),
    });
    const prepare = vi.fn(() => true);
    render(
      <DesktopUpdateProvider prepareForRestart={prepare}>
        <main />
      </DesktopUpdateProvider>,
    );
    await settle();
    expect(screen.getByRole("dialog", { name: "Sorvanta 1.0.15 is available" })).toBeTruthy();
    expect(screen.getByText("Installed version: 1.0.14")).toBeTruthy();
    expect(screen.getByText("Faster previews")).toBeTruthy();

    fireEvent.click(screen.getByRole("button", { name: "Download update" }));
    await settle();
    const download = fake.calls.find((call) => call.command === "desktop_update_download")!;
    expect(download.args?.version).toBe("1.0.15");
    sendRecord = fake.channels[0].send;
    act(() =>
      sendRecord({
        phase: "progress",
        downloaded: 52_428_800,
        total: 104_857_600,
        attempt: 1,
        bytesPerSecond: 1_572_864,
        remainingSeconds: 34,
      }),
    );
    expect(screen.getByText("50.0 / 100.0 MB")).toBeTruthy();
    expect(screen.getByText("1.5 MB/s · About 34 sec remaining")).toBeTruthy();
    expect(screen.getByRole("status").textContent).toBe("Downloading update…");
    expect(screen.queryByRole("button", { name: "Later" })).toBeNull();

    act(() =>
      sendRecord({ phase: "retrying", downloaded: 52_428_800, total: 104_857_600, attempt: 2 }),
    );
    expect(screen.getByRole("status").textContent).toBe("Connection interrupted. Retrying…");
    expect(screen.queryByText(/MB\/s/)).toBeNull();

    act(() =>
      sendRecord({ phase: "started", downloaded: 52_428_800, total: 104_857_600, attempt: 2 }),
    );
    act(() =>
      sendRecord({ phase: "progress", downloaded: 1_000_000, bytesPerSecond: 512_000, attempt: 3 }),
    );
    expect(screen.getByText("1.0 MB downloaded")).toBeTruthy();
    expect(screen.getByText("500.0 KB/s")).toBeTruthy();

    await act(async () => finishDownload({ version: "1.0.15", notes: "Faster previews" }));
    expect(screen.getByRole("status").textContent).toBe("Signature verified. The update is ready.");
    fireEvent.click(screen.getByRole("button", { name: "Restart and install" }));
    await settle();
    expect(prepare).toHaveBeenCalledTimes(1);
    const install = fake.calls.find((call) => call.command === "desktop_update_install");
    expect(install?.args).toEqual({ version: "1.0.15", confirmed: true });
    expect(screen.getByRole("status").textContent).toBe("Installing update and restarting…");
    expect(screen.queryByRole("button", { name: /Later|Close/ })).toBeNull();
  });

  it("a screen holding a restart blocker turns the restart into a refusal", async () => {
    const fake = desktopShell({
      desktop_update_status: () => ({
        ...enabled,
        downloaded: true,
        pending: { version: "1.0.15", notes: "" },
      }),
    });
    const prepare = vi.fn(() => true);
    render(
      <DesktopUpdateProvider prepareForRestart={prepare}>
        <Blocker />
      </DesktopUpdateProvider>,
    );
    await settle();
    fireEvent.click(screen.getByRole("button", { name: "Restart and install" }));
    await settle();
    expect(screen.getByRole("alert").textContent).toBe(
      "Finish the current operation and save your work before restarting.",
    );
    expect(prepare).not.toHaveBeenCalled();
    expect(fake.calls.some((call) => call.command === "desktop_update_install")).toBe(false);
  });
});

/** Stands in for the root: hands over its restart preparation like the real one. */
function FakeRoot({
  onPrepareForRestart,
  ready,
}: {
  onPrepareForRestart: (p: () => boolean) => void;
  ready: () => boolean;
}) {
  useEffect(() => onPrepareForRestart(ready), [onPrepareForRestart, ready]);
  return null;
}

describe("the root's restart preparation", () => {
  it.each([
    [false, "refused while a work dialog is open"],
    [true, "lets the install go ahead"],
  ])("answering %s %s", async (ready) => {
    const fake = desktopShell({
      desktop_update_status: () => ({
        ...enabled,
        downloaded: true,
        pending: { version: "1.0.15", notes: "" },
      }),
      desktop_update_install: () => new Promise(() => undefined),
    });
    const prepare = vi.fn(() => ready);
    render(
      <DesktopUpdateRoot>
        {(slots) => <FakeRoot onPrepareForRestart={slots.onPrepareForRestart} ready={prepare} />}
      </DesktopUpdateRoot>,
    );
    await settle();
    fireEvent.click(screen.getByRole("button", { name: "Restart and install" }));
    await settle();
    expect(prepare).toHaveBeenCalledTimes(1);
    const installs = fake.calls.filter((call) => call.command === "desktop_update_install");
    expect(installs).toHaveLength(ready ? 1 : 0);
    if (!ready) {
      expect(screen.getByRole("alert").textContent).toBe(
        "Finish the current operation and save your work before restarting.",
      );
    }
  });
});

describe("settings block and sidebar entry", () => {
  it("outside the shell: no sidebar entry, and the preview message once checked", async () => {
    render(
      <DesktopUpdateProvider>
        <DesktopUpdateSidebarItem />
        <DesktopUpdateSettings />
      </DesktopUpdateProvider>,
    );
    await settle();
    expect(screen.queryByRole("button", { name: /update|version/i })).toBeNull();
    expect(
      screen.getByText("Update checks are available in the installed desktop app."),
    ).toBeTruthy();
    expect(screen.queryByRole("button", { name: "Open download page" })).toBeNull();
  });

  it("with updates not configured the entry opens the download page", async () => {
    vi.stubEnv("VITE_WEBSITE_ORIGIN", "https://sorvanta.test");
    const fake = desktopShell({
      desktop_update_status: () => ({ ...enabled, enabled: false, reason: "notConfigured" }),
    });
    render(
      <DesktopUpdateProvider>
        <DesktopUpdateSidebarItem />
        <DesktopUpdateSettings />
      </DesktopUpdateProvider>,
    );
    await settle();
    expect(
      screen.getByText(
        "In-app updates are not available in this build. Download the latest version from the website.",
      ),
    ).toBeTruthy();
    fireEvent.click(screen.getByRole("button", { name: "Download latest version" }));
    await settle();
    expect(fake.calls.filter((call) => call.command === "plugin:opener|open_url")).toEqual([
      { command: "plugin:opener|open_url", args: { url: "https://sorvanta.test/download" } },
    ]);
  });

  it("a failed opening says so in a dialog and offers the address to copy", async () => {
    vi.stubEnv("VITE_WEBSITE_ORIGIN", "https://sorvanta.test");
    desktopShell({
      desktop_update_status: () => ({ ...enabled, enabled: false, reason: "platformUnsupported" }),
      "plugin:opener|open_url": () => {
        throw "no browser";
      },
    });
    render(
      <DesktopUpdateProvider>
        <DesktopUpdateSidebarItem />
      </DesktopUpdateProvider>,
    );
    await settle();
    fireEvent.click(screen.getByRole("button", { name: "Download latest version" }));
    await settle();
    const dialog = screen.getByRole("dialog", { name: "Download latest version" });
    expect(dialog.textContent).toContain("No browser could be opened for this address.");
    expect(within(dialog).getByRole("textbox", { name: "Address" })).toHaveProperty(
      "value",
      "https://sorvanta.test/download",
    );
    expect(within(dialog).getByRole("button", { name: "Copy address" })).toBeTruthy();
  });

  it("a failed opening in the settings block offers the address to copy", async () => {
    vi.stubEnv("VITE_WEBSITE_ORIGIN", "https://sorvanta.test");
    desktopShell({
      desktop_update_status: () => ({ ...enabled, enabled: false, reason: "notConfigured" }),
      "plugin:opener|open_url": () => {
        throw "no browser";
      },
    });
    render(
      <DesktopUpdateProvider>
        <DesktopUpdateSettings />
      </DesktopUpdateProvider>,
    );
    await settle();
    fireEvent.click(screen.getByRole("button", { name: "Open download page" }));
    await settle();
    expect(screen.getByRole("alert").textContent).toContain(
      "No browser could be opened for this address.",
    );
    expect(screen.getByRole("textbox", { name: "Address" })).toHaveProperty(
      "value",
      "https://sorvanta.test/download",
    );
    expect(screen.getByRole("button", { name: "Copy address" })).toBeTruthy();
  });

  it("an offered update puts a dot on the entry and its click shows the notice", async () => {
    window.localStorage.setItem(
      "sorvanta.desktopUpdateSnooze",
      JSON.stringify({ version: "1.0.15", until: Date.now() + 60_000 }),
    );
    desktopShell({
      desktop_update_status: () => enabled,
      desktop_update_check: () => ({ version: "1.0.15", notes: "" }),
    });
    render(
      <DesktopUpdateProvider>
        <DesktopUpdateSidebarItem />
      </DesktopUpdateProvider>,
    );
    await settle();
    expect(screen.queryByRole("dialog")).toBeNull();
    const entry = screen.getByRole("button", { name: "Sorvanta 1.0.15 is available" });
    expect(entry.querySelector(".updater-sidebar-dot")).toBeTruthy();
    expect(entry.textContent).toBe("New version");
    fireEvent.click(entry);
    expect(screen.getByRole("dialog")).toBeTruthy();
  });

  it("texts follow the UI language", async () => {
    desktopShell({ desktop_update_status: () => enabled, desktop_update_check: () => null });
    render(
      <DesktopUpdateProvider>
        <DesktopUpdateSettings />
      </DesktopUpdateProvider>,
    );
    await settle();
    await act(() => changeUiLanguage("de"));
    expect(screen.getByText("Du verwendest die neueste Version.")).toBeTruthy();
    expect(screen.getByRole("button", { name: "Nach Updates suchen" })).toBeTruthy();
  });
});
