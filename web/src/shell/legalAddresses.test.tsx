import { act, cleanup, fireEvent, render, screen, within } from "@testing-library/react";
import { afterEach, beforeAll, describe, expect, it } from "vitest";
import { LegalLinks } from "../account/LegalLinks";
import { installFakeShell, type FakeShell } from "../bridge/fakeShell";
import { changeUiLanguage, initLocalization } from "../i18n";
import { fakeHost, renderWithHost } from "../ui/testing";
import AiConsentDialog from "./AiConsentDialog";

let shell: FakeShell | null = null;

const settle = () => act(() => new Promise((resolve) => setTimeout(resolve, 0)));

/** A desktop whose opener refuses (no browser) or opens. */
function desktop(opens: boolean) {
  shell = installFakeShell((command) => {
    if (command === "plugin:opener|open_url" && !opens) throw "no browser";
    return null;
  });
  return shell;
}

const places: [string, () => void, string, string][] = [
  [
    "the legal links' agreement",
    () => render(<LegalLinks />),
    "Terms",
    "https://updates.veltrop.com/tobrel/legal/agreement-en.md",
  ],
  [
    "the legal links' privacy policy",
    () => render(<LegalLinks />),
    "Privacy",
    "https://updates.veltrop.com/tobrel/legal/privacy-en.md",
  ],
  [
    "the AI consent's privacy policy",
    () =>
      renderWithHost(
        <AiConsentDialog open onClose={() => undefined} args={undefined} />,
        fakeHost({ answerAiConsent: () => undefined }),
      ),
    "Privacy",
    "https://updates.veltrop.com/tobrel/legal/privacy-en.md",
  ],
];

beforeAll(async () => {
  await initLocalization();
  await act(() => changeUiLanguage("en"));
});

afterEach(() => {
  cleanup();
  shell?.remove();
  shell = null;
});

describe("legal addresses the desktop cannot open", () => {
  it.each(places)("%s offers its address to copy", async (_place, draw, button, address) => {
    const fake = desktop(false);
    draw();
    fireEvent.click(screen.getByRole("button", { name: button }));
    await settle();
    expect(fake.calls.map((call) => call.args)).toEqual([{ url: address }]);
    const alert = screen.getByRole("alert");
    expect(alert.textContent).toContain("No browser could be opened for this address.");
    expect(within(alert).getByRole("textbox", { name: "Address" })).toHaveProperty(
      "value",
      address,
    );
    expect(within(alert).getByRole("button", { name: "Copy address" })).toBeTruthy();
  });

  it.each(places)("%s says nothing when the browser opens", async (_place, draw, button) => {
    desktop(true);
    draw();
    fireEvent.click(screen.getByRole("button", { name: button }));
    await settle();
    expect(screen.queryByRole("alert")).toBeNull();
  });
});
