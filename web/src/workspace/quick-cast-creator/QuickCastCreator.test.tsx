import { cleanup, fireEvent, screen, waitFor } from "@testing-library/react";
import { afterEach, beforeAll, describe, expect, it, vi } from "vitest";
import { initLocalization } from "../../i18n";
import type { CastCharacter } from "../../api/types";
import type { ShellHost } from "../../ui";
import { fakeHost, renderWithHost } from "../../ui/testing";
import type { QuickCastArgs } from "./quickCastArgs";
import QuickCastCreator from "./QuickCastCreator";

vi.mock("../../api", async (original) => ({
  ...(await original<typeof import("../../api")>()),
  postCast: vi.fn(),
  uploadImage: vi.fn(),
}));

const api = await import("../../api");
const postCast = vi.mocked(api.postCast);
const uploadImage = vi.mocked(api.uploadImage);

const photo = { fileName: "me.jpg", url: "https://sorvanta-media.cos.test/files/me.jpg" };

function open(args: QuickCastArgs, change: Partial<ShellHost> = {}) {
  const onClose = vi.fn();
  const { host } = renderWithHost(
    <QuickCastCreator open onClose={onClose} args={args} />,
    fakeHost(change),
  );
  return { host, onClose };
}

const sketch = () => fireEvent.click(screen.getByRole("button", { name: "Sketch this character" }));

beforeAll(async () => {
  await initLocalization();
});

afterEach(() => {
  cleanup();
  vi.clearAllMocks();
});

describe("QuickCastCreator", () => {
  it("reports the missing name first, then the missing photo", async () => {
    open({});
    sketch();
    await screen.findByText("Give the character a name.");
    fireEvent.change(screen.getByLabelText("Name"), { target: { value: "Mira" } });
    sketch();
    await screen.findByText("Add at least one photo.");
    expect(postCast).not.toHaveBeenCalled();
  });

  it("starts with the handed photo, hands over the new character and closes", async () => {
    const character = { id: 9, name: "Mira", kind: "human" };
    postCast.mockResolvedValue({ character });
    const onCreated = vi.fn();
    const { onClose } = open({ initialPhoto: photo, onCreated });
    expect(screen.getByText("1 photo added, up to 3", { exact: false })).toBeTruthy();
    fireEvent.change(screen.getByLabelText("Name"), { target: { value: "  Mira " } });
    sketch();
    await waitFor(() => expect(onCreated).toHaveBeenCalledWith(character));
    expect(onClose).toHaveBeenCalled();
    expect(postCast).toHaveBeenCalledWith(
      expect.objectContaining({
        name: "Mira",
        kind: "human",
        gender: "female",
        age: "adult",
        referenceImageUrls: [photo.url],
      }),
    );
  });

  it("asks for consent before a photo and shows an upload failure", async () => {
    uploadImage.mockRejectedValue(new Error("SORVANTA_IMAGE_TOO_LARGE"));
    const { host } = open({});
    fireEvent.click(screen.getByRole("button", { name: "Add a photo" }));
    fireEvent.click(screen.getByRole("button", { name: "I have permission" }));
    await screen.findByText("That image is too large. Choose one up to 10 MB.");
    expect(host.onError).toHaveBeenCalled();
  });

  it("creates once when Sketch is pressed twice in one go", async () => {
    let answer: (value: { character: CastCharacter }) => void = () => {};
    postCast.mockReturnValue(new Promise((resolve) => (answer = resolve)));
    const onCreated = vi.fn();
    open({ initialPhoto: photo, onCreated });
    fireEvent.change(screen.getByLabelText("Name"), { target: { value: "Mira" } });
    sketch();
    sketch();
    await waitFor(() => expect(postCast).toHaveBeenCalled());
    answer({ character: { id: 9, name: "Mira", kind: "human" } as CastCharacter });
    await waitFor(() => expect(onCreated).toHaveBeenCalledTimes(1));
    expect(postCast).toHaveBeenCalledTimes(1);
  });

  it("keeps the form open when the service refuses", async () => {
    postCast.mockRejectedValue(
      Object.assign(new Error("limit"), { code: 403, reason: "cast_limit" }),
    );
    const { onClose } = open({ initialPhoto: photo });
    fireEvent.change(screen.getByLabelText("Name"), { target: { value: "Mira" } });
    sketch();
    await screen.findByText(/Upgrade to Plus for 5 characters/);
    expect(onClose).not.toHaveBeenCalled();
  });
});
