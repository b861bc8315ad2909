import { act, cleanup, fireEvent, render, screen, waitFor } from "@testing-library/react";
import { afterEach, beforeAll, beforeEach, describe, expect, it, vi } from "vitest";
import { SorvantaApiError } from "../../api";
import type { TemplateFeedItem } from "../../api/types";
import { initLocalization } from "../../i18n";
import { CastMeDialog } from "./CastMeDialog";

vi.mock("../../api", async (original) => ({
  ...(await original<typeof import("../../api")>()),
  uploadImage: vi.fn(),
  postTemplateCast: vi.fn(),
}));

const api = await import("../../api");
const uploadImage = vi.mocked(api.uploadImage);
const postTemplateCast = vi.mocked(api.postTemplateCast);

const drama: TemplateFeedItem = {
  kind: "drama",
  id: 211,
  title: "The Last Train to Harbor City",
  protagonistName: "Wen Li",
  episodeCount: 3,
  castCreditsByEpisode: [{ episodeNo: 1, standard: 60, standardMember: 48, hd: 120, hdMember: 96 }],
};

function renderDialog() {
  const props = {
    onClose: vi.fn(),
    onCreated: vi.fn(async () => undefined),
    onError: vi.fn(),
    onRequireAIConsent: vi.fn(async () => true),
  };
  render(<CastMeDialog open template={drama} {...props} />);
  return props;
}

async function addPhoto() {
  fireEvent.click(screen.getByRole("button", { name: "Add your photo" }));
  fireEvent.click(await screen.findByRole("button", { name: "I have permission" }));
  await screen.findByText("me.jpg");
}

async function order() {
  fireEvent.click(screen.getByRole("button", { name: "Create now · I'll play the lead" }));
  fireEvent.click(await screen.findByRole("button", { name: "Confirm" }));
}

const sentKeys = () => postTemplateCast.mock.calls.map(([, request]) => request.idempotencyKey);

beforeAll(async () => {
  await initLocalization();
});

beforeEach(() => {
  uploadImage.mockResolvedValue({
    fileName: "me.jpg",
    url: "https://sorvanta-media.cos.test/files/me.jpg",
  });
  postTemplateCast.mockReset();
});

afterEach(() => cleanup());

describe("CastMeDialog", () => {
  it("keeps the key for a retried order and renews it for a changed one", async () => {
    postTemplateCast.mockRejectedValue(new Error("SORVANTA_NETWORK_ERROR"));
    const props = renderDialog();
    await addPhoto();
    fireEvent.change(screen.getByRole("textbox"), { target: { value: "  Ava  " } });
    await order();
    await screen.findByText("Network error, please retry");
    await order();
    await waitFor(() => expect(postTemplateCast).toHaveBeenCalledTimes(2));
    fireEvent.click(screen.getByRole("radio", { name: /HD/ }));
    await order();
    await waitFor(() => expect(postTemplateCast).toHaveBeenCalledTimes(3));
    const [first, retry, changed] = sentKeys();
    expect(first).toMatch(/^desktop-cast-211-/);
    expect(retry).toBe(first);
    expect(changed).not.toBe(first);
    expect(postTemplateCast.mock.calls[0]).toEqual([
      211,
      expect.objectContaining({
        displayName: "Ava",
        tier: "standard",
        photoUrl: "https://sorvanta-media.cos.test/files/me.jpg",
      }),
    ]);
    expect(props.onError).toHaveBeenCalledTimes(3);
  });

  it("orders once when Confirm is pressed twice while the consent is asked", async () => {
    postTemplateCast.mockResolvedValue({ projectId: 5003 });
    const props = renderDialog();
    await addPhoto();
    fireEvent.click(screen.getByRole("button", { name: "Create now · I'll play the lead" }));
    const confirm = await screen.findByRole("button", { name: "Confirm" });
    await act(async () => {
      fireEvent.click(confirm);
      fireEvent.click(confirm);
    });
    await waitFor(() => expect(props.onClose).toHaveBeenCalled());
    expect(postTemplateCast).toHaveBeenCalledTimes(1);
  });

  it("orders without a name when the name is blank, then hands over the project", async () => {
    postTemplateCast.mockResolvedValue({ projectId: 5003 });
    const props = renderDialog();
    await addPhoto();
    fireEvent.change(screen.getByRole("textbox"), { target: { value: "   " } });
    await order();
    await waitFor(() => expect(props.onClose).toHaveBeenCalled());
    expect(postTemplateCast.mock.calls[0][1].displayName).toBeNull();
    expect(props.onCreated).toHaveBeenCalledWith(5003);
  });

  it.each([
    [
      "a refusal of the service",
      new SorvantaApiError("Not enough credits", 40201),
      "Not enough credits",
    ],
    [
      "a service in trouble",
      new SorvantaApiError("Bad gateway", 502),
      "Sorvanta is temporarily unavailable. Please try again shortly.",
    ],
    ["no saved session", new Error("SORVANTA_AUTH_REQUIRED"), null],
  ])("an order failing with %s shows its own line", async (_, failure, shown) => {
    postTemplateCast.mockRejectedValue(failure);
    const props = renderDialog();
    await addPhoto();
    await order();
    await waitFor(() => expect(props.onError).toHaveBeenCalledWith(failure));
    expect(screen.queryByRole("alert")?.textContent ?? null).toBe(shown);
  });

  it("asks for a photo before ordering", async () => {
    renderDialog();
    fireEvent.click(screen.getByRole("button", { name: "Create now · I'll play the lead" }));
    expect(await screen.findByText(/One clear photo is all it takes/)).toBeTruthy();
    expect(postTemplateCast).not.toHaveBeenCalled();
  });
});
