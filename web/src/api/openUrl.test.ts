import { afterEach, describe, expect, it } from "vitest";
import { installFakeShell } from "../bridge/fakeShell";
import * as api from "./openUrl";

afterEach(() => {
  delete window.__SORVANTA_SHELL__;
});

describe("openUrl", () => {
  it("goes straight to the opener and passes failures on", async () => {
    const shell = installFakeShell(() => null);
    await api.openUrl("https://sorvanta.test/pricing");
    expect(shell.calls).toEqual([
      { command: "plugin:opener|open_url", args: { url: "https://sorvanta.test/pricing" } },
    ]);
    installFakeShell(() => {
      throw "not allowed";
    });
    await expect(api.openUrl("https://x")).rejects.toBe("not allowed");
  });
});
