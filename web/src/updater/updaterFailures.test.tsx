import { act, cleanup, fireEvent, render, screen } from "@testing-library/react";
import { afterEach, beforeAll, beforeEach, describe, expect, it, vi } from "vitest";
import { installFakeShell, type FakeShell } from "../bridge/fakeShell";
import { changeUiLanguage, initLocalization } from "../i18n";
import { DesktopUpdateProvider } from "./DesktopUpdateProvider";
import type { DesktopUpdateStatus } from "./updateBridge";

// What the notice says when a download or an install fails, by the native side's code.

const enabled: DesktopUpdateStatus = {
  enabled: true,
  reason: null,
  channel: "direct",
  currentVersion: "1.0.14",
  busy: false,
  pending: null,
  downloaded: false,
};

const texts = {
  signature: "The update signature could not be verified. Installation was blocked.",
  install: "The update could not be installed. Try again or download it from the website.",
  failed: "The update could not be checked or downloaded. Try again.",
};

let shell: FakeShell | null = null;

const settle = () => act(() => new Promise((resolve) => setTimeout(resolve, 0)));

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
});

describe("a failed download", () => {
  it.each([
    ["UPDATE_SIGNATURE_INVALID", texts.signature],
    ["UPDATE_KEY_INVALID", texts.signature],
    ["UPDATE_PACKAGE_INVALID: size", texts.signature],
    ["UPDATE_MANIFEST_INVALID", texts.signature],
    ["UPDATE_NETWORK_FAILED", texts.failed],
    ["something unknown", texts.failed],
  ])("refused with %s says so", async (code, text) => {
    shell = installFakeShell((command) => {
      if (command === "desktop_update_status") return enabled;
      if (command === "desktop_update_check") return { version: "1.0.15", notes: "" };
      if (command === "desktop_update_download") return Promise.reject(code);
      return null;
    });
    render(
      <DesktopUpdateProvider prepareForRestart={() => true}>
        <main />
      </DesktopUpdateProvider>,
    );
    await settle();
    fireEvent.click(screen.getByRole("button", { name: "Download update" }));
    await settle();
    expect(screen.getByRole("alert").textContent).toBe(text);
  });
});

describe("a failed install", () => {
  it.each([
    ["UPDATE_STATE_UNAVAILABLE", texts.install],
    ["UPDATE_SIGNATURE_INVALID", texts.signature],
  ])("refused with %s says so", async (code, text) => {
    shell = installFakeShell((command) => {
      if (command === "desktop_update_status")
        return { ...enabled, downloaded: true, pending: { version: "1.0.15", notes: "" } };
      if (command === "desktop_update_install") return Promise.reject(code);
      return null;
    });
    const prepare = vi.fn(() => true);
    render(
      <DesktopUpdateProvider prepareForRestart={prepare}>
        <main />
      </DesktopUpdateProvider>,
    );
    await settle();
    fireEvent.click(screen.getByRole("button", { name: "Restart and install" }));
    await settle();
    expect(prepare).toHaveBeenCalledTimes(1);
    expect(screen.getByRole("alert").textContent).toBe(text);
  });
});
