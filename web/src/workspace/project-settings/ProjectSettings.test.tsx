import { act, cleanup, fireEvent, render, screen, waitFor } from "@testing-library/react";
import { afterEach, beforeAll, beforeEach, describe, expect, it, vi } from "vitest";
import { SorvantaApiError } from "../../api";
import type { WorkspaceProject } from "../../api/models";
import { initLocalization } from "../../i18n";
import { ProjectSettings } from "./ProjectSettings";

const api = vi.hoisted(() => ({
  getCollections: vi.fn(),
  postProjectTone: vi.fn(),
  patchProjectVideoSettings: vi.fn(),
  postProjectTitle: vi.fn(),
}));
vi.mock("../../api", async (original) => ({ ...(await original<object>()), ...api }));

const project = (extra: Partial<WorkspaceProject> = {}): WorkspaceProject =>
  ({
    id: "cloud-3",
    remoteId: 3,
    origin: "cloud",
    title: "Rain Check",
    remoteStatus: "script_ready",
    tone: "warm",
    recommendedTone: "noir",
    videoResolution: "720p",
    videoDuration: 5,
    aspectRatio: "9:16",
    artStyle: "anime",
    episodes: [],
    ...extra,
  }) as WorkspaceProject;

const catalog = {
  prices: {
    tiers: [
      {
        tier: "standard",
        provider: "standard",
        resolution: "720p",
        businessResolution: "720p",
        durations: [{ seconds: 5, credits: 20, memberCredits: 16 }],
      },
    ],
    actions: {},
  },
  styles: { active: [] },
};

function renderSettings(p: WorkspaceProject) {
  const props = {
    open: true,
    catalog,
    onChanged: vi.fn(async () => undefined),
    onClose: vi.fn(),
    onError: vi.fn(),
    onRequireAIConsent: vi.fn(async () => true),
  };
  const view = render(<ProjectSettings project={p} {...props} />);
  return { ...props, ...view };
}

const toneButtons = () =>
  ["Blaze", "Still", "Noir", "Warm", "Wild"].map((name) =>
    screen.getByRole("button", { name: new RegExp(`^${name}`) }),
  );

beforeAll(async () => {
  await initLocalization();
});
afterEach(cleanup);
beforeEach(() => {
  for (const mock of Object.values(api)) mock.mockReset();
  api.getCollections.mockResolvedValue([]);
});

describe("ProjectSettings", () => {
  it("disables every tone for good once the service answers tone_locked", async () => {
    api.postProjectTone.mockRejectedValue(
      new SorvantaApiError("The tone is locked", 409, { reason: "tone_locked" }),
    );
    const { onError } = renderSettings(project());
    expect(toneButtons().every((button) => !button.hasAttribute("disabled"))).toBe(true);
    await act(async () => {
      fireEvent.click(toneButtons()[0]);
    });
    expect(
      await screen.findAllByText("The tone is locked now that filming has begun."),
    ).toHaveLength(2);
    expect(onError).toHaveBeenCalled();
    expect(toneButtons().every((button) => button.hasAttribute("disabled"))).toBe(true);
  });

  it.each([
    ["cgi3d", "9:16 · 3D Animation"],
    ["Realistic", "9:16 · Live Action"],
    ["watercolor", "9:16 · watercolor"],
    [null, "9:16 · —"],
  ])("shows the art style %s as %s", (artStyle, shown) => {
    renderSettings(project({ artStyle }));
    expect(screen.getByText(shown)).toBeTruthy();
  });

  it("keeps what the user typed when the same project is read again", async () => {
    const { rerender, onChanged, onClose, onError, onRequireAIConsent } = renderSettings(project());
    const title = screen.getByDisplayValue("Rain Check");
    fireEvent.change(title, { target: { value: "Forecast: Love" } });
    rerender(
      <ProjectSettings
        open
        project={project({ tone: "warm" })}
        catalog={catalog}
        onChanged={onChanged}
        onClose={onClose}
        onError={onError}
        onRequireAIConsent={onRequireAIConsent}
      />,
    );
    expect(screen.getByDisplayValue("Forecast: Love")).toBeTruthy();
    expect(api.getCollections).toHaveBeenCalledTimes(1);
  });

  it("sends the active tier again when it is chosen", async () => {
    api.patchProjectVideoSettings.mockResolvedValue({});
    const { onChanged } = renderSettings(project());
    await act(async () => {
      fireEvent.click(screen.getByRole("button", { name: /720P/ }));
    });
    await waitFor(() => expect(onChanged).toHaveBeenCalled());
    expect(api.patchProjectVideoSettings).toHaveBeenCalledWith(3, {
      videoProvider: "standard",
      videoResolution: "720p",
    });
  });

  it.each([
    ["a tone", () => screen.getByRole("button", { name: /^Noir/ }), api.postProjectTone],
    ["a tier", () => screen.getByRole("button", { name: /720P/ }), api.patchProjectVideoSettings],
  ])(
    "sends %s once and stays open while it and the re-read run",
    async (_name, button, request) => {
      request.mockResolvedValue({});
      let reread: () => void = () => undefined;
      const { onChanged, onClose } = renderSettings(project());
      onChanged.mockReturnValue(
        new Promise<undefined>((resolve) => (reread = () => resolve(undefined))),
      );
      await act(async () => {
        fireEvent.click(button());
        fireEvent.click(button());
      });
      await waitFor(() => expect(onChanged).toHaveBeenCalled());
      await act(async () => fireEvent.click(button()));
      fireEvent.keyDown(document.activeElement ?? document.body, { key: "Escape" });
      fireEvent.click(screen.getByRole("button", { name: "Close" }));
      expect(request).toHaveBeenCalledTimes(1);
      expect(onClose).not.toHaveBeenCalled();
      await act(async () => reread());
      fireEvent.click(screen.getByRole("button", { name: "Close" }));
      expect(onClose).toHaveBeenCalledTimes(1);
    },
  );

  it("says how much of a pasted title was cut at the 30-character limit", () => {
    renderSettings(project());
    const title = screen.getByDisplayValue("Rain Check") as HTMLInputElement;
    title.select();
    const pasted = "A".repeat(300);
    fireEvent.paste(title, { clipboardData: { getData: () => pasted } });
    fireEvent.change(title, { target: { value: pasted.slice(0, 30) } });
    expect(screen.getByRole("status").textContent).toBe(
      "The text was too long: 270 characters at the end were cut off.",
    );
  });
});
