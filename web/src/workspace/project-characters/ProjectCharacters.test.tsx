import { act, cleanup, fireEvent, render, screen, waitFor, within } from "@testing-library/react";
import { afterEach, beforeAll, beforeEach, describe, expect, it, vi } from "vitest";
import type { ProjectCharacter, WorkspaceProject } from "../../api/models";
import { initLocalization } from "../../i18n";
import { ProjectCharacters } from "./ProjectCharacters";

// A loaded machine renders slowly; a stall still fails.

const api = vi.hoisted(() => ({
  putCharacter: vi.fn(),
  postCharacterRegenerate: vi.fn(),
  uploadCharacterReference: vi.fn(),
  deleteCharacter: vi.fn(),
}));
vi.mock("../../api", async (original) => ({ ...(await original<object>()), ...api }));

const mira = {
  id: 11,
  name: "Mira",
  description: "A night baker.",
  gender: "female",
  role: "protagonist",
  imageStatus: "done",
  imageUrl: "https://cdn.sorvanta.test/mira.jpg",
} as ProjectCharacter;
const jun = {
  id: 12,
  name: "Jun",
  description: "A courier on a red bike.",
  gender: "male",
  role: "supporting",
  imageStatus: "done",
  imageUrl: "https://cdn.sorvanta.test/jun.jpg",
} as ProjectCharacter;

const projectWith = (characters: ProjectCharacter[]) =>
  ({
    id: "cloud-4",
    remoteId: 4,
    origin: "cloud",
    title: "Paper Moon",
    episodes: [],
    characters,
  }) as unknown as WorkspaceProject;

function renderDialog(characters: ProjectCharacter[] = [mira, jun], consent = true) {
  const props = {
    open: true,
    characterImagePrice: 4,
    onChanged: vi.fn(async () => undefined),
    onClose: vi.fn(),
    onError: vi.fn(),
    onRequireAIConsent: vi.fn(async () => consent),
  };
  const view = render(<ProjectCharacters project={projectWith(characters)} {...props} />);
  const redraw = (next: ProjectCharacter[]) =>
    view.rerender(<ProjectCharacters project={projectWith(next)} {...props} />);
  return { ...props, redraw };
}

const row = (name: string) => screen.getByRole("button", { name: new RegExp(`^${name}`) });
const selectedName = () =>
  screen
    .getAllByRole("button", { pressed: true })
    .map((b) => b.querySelector("strong")?.textContent);
const field = (label: string) =>
  screen.getByLabelText(label) as HTMLInputElement | HTMLTextAreaElement;
const button = (name: string | RegExp) => screen.getByRole("button", { name });
/** Confirms the open inline confirmation with its primary action. */
async function confirm() {
  const layer = screen.getByRole("alertdialog");
  const buttons = within(layer).getAllByRole("button");
  await act(async () => fireEvent.click(buttons[buttons.length - 1]));
}
const staleNotice = () => screen.queryByText("Portrait out of date");

beforeAll(async () => {
  await initLocalization();
});

beforeEach(() => {
  for (const mock of Object.values(api)) mock.mockReset();
  api.putCharacter.mockResolvedValue({ portraitStale: false });
  api.postCharacterRegenerate.mockResolvedValue({});
  api.uploadCharacterReference.mockResolvedValue({ fileName: "jun.png", imageUrl: "" });
  api.deleteCharacter.mockResolvedValue({});
});

afterEach(cleanup);

describe("saving a character", () => {
  it("sends the trimmed fields of the selected one and re-reads the project", async () => {
    const { onChanged } = renderDialog();
    fireEvent.click(row("Jun"));
    fireEvent.change(field("Name"), { target: { value: "  Jun Park  " } });
    fireEvent.change(field("Description"), { target: { value: " A courier. " } });
    await act(async () => fireEvent.click(button("Save")));
    expect(api.putCharacter).toHaveBeenCalledWith(12, {
      age: null,
      description: "A courier.",
      gender: "male",
      name: "Jun Park",
      voiceId: null,
    });
    expect(onChanged).toHaveBeenCalledTimes(1);
  });

  it.each([
    [{ portraitStale: true }, true],
    [{ portraitStale: false }, false],
    [{ portraitStale: "true" }, false],
    [null, false],
  ])("answered %o shows the stale-portrait notice: %s", async (reply, shown) => {
    api.putCharacter.mockResolvedValue(reply);
    renderDialog();
    fireEvent.change(field("Description"), { target: { value: "A baker who sings." } });
    await act(async () => fireEvent.click(button("Save")));
    expect(staleNotice() !== null).toBe(shown);
  });

  it("refuses a blank name without asking the service", async () => {
    renderDialog();
    fireEvent.change(field("Name"), { target: { value: "   " } });
    fireEvent.change(field("Description"), { target: { value: "Still described." } });
    expect((button("Save") as HTMLButtonElement).disabled).toBe(true);
    expect(api.putCharacter).not.toHaveBeenCalled();
  });
});

describe("the portrait", () => {
  it("regenerates with the notes after consent, clearing the notes and the stale notice", async () => {
    api.putCharacter.mockResolvedValue({ portraitStale: true });
    const { onChanged, onRequireAIConsent } = renderDialog();
    fireEvent.change(field("Description"), { target: { value: "A baker who sings." } });
    await act(async () => fireEvent.click(button("Save")));
    expect(staleNotice()).not.toBeNull();
    fireEvent.change(field("Portrait notes"), { target: { value: "a red scarf" } });
    fireEvent.click(button("Regenerate portrait"));
    expect(within(screen.getByRole("alertdialog")).getByText("Portrait: 4 credits")).toBeTruthy();
    await confirm();
    expect(onRequireAIConsent).toHaveBeenCalledTimes(1);
    expect(api.postCharacterRegenerate).toHaveBeenCalledWith(11, "a red scarf");
    expect(field("Portrait notes").value).toBe("");
    expect(staleNotice()).toBeNull();
    expect(screen.queryByRole("alertdialog")).toBeNull();
    expect(onChanged).toHaveBeenCalledTimes(2);
  });

  it("sends nothing when the consent is refused", async () => {
    renderDialog([mira, jun], false);
    fireEvent.click(button("Regenerate portrait"));
    await confirm();
    expect(api.postCharacterRegenerate).not.toHaveBeenCalled();
  });

  it.each([
    ["an uploaded photo re-reads the project", { fileName: "mira.png", imageUrl: "" }, 1],
    ["a cancelled picker ends silently", null, 0],
  ])("%s", async (_, uploaded, reads) => {
    api.uploadCharacterReference.mockResolvedValue(uploaded);
    const { onChanged, onRequireAIConsent, onError } = renderDialog();
    fireEvent.click(button("Upload a reference"));
    await confirm();
    expect(api.uploadCharacterReference).toHaveBeenCalledWith(11);
    expect(onRequireAIConsent).not.toHaveBeenCalled();
    expect(onChanged).toHaveBeenCalledTimes(reads);
    expect(onError).not.toHaveBeenCalled();
    expect(screen.queryByRole("alertdialog")).toBeNull();
  });

  it("a failed upload shows the photo failure and reports it", async () => {
    const failure = new Error("");
    api.uploadCharacterReference.mockRejectedValue(failure);
    const { onError } = renderDialog();
    fireEvent.click(button("Upload a reference"));
    await confirm();
    expect(screen.getByRole("alert").textContent).toBe(
      "Couldn't upload the photo. Try another one.",
    );
    expect(onError).toHaveBeenCalledWith(failure);
  });
});

describe("deleting a character", () => {
  it("selects the first one left as soon as the service answers", async () => {
    let reread: () => void = () => undefined;
    const { onChanged, redraw } = renderDialog();
    onChanged.mockReturnValue(new Promise<undefined>((done) => (reread = () => done(undefined))));
    fireEvent.click(row("Jun"));
    expect(selectedName()).toEqual(["Jun"]);
    fireEvent.click(button("Delete character"));
    await confirm();
    expect(api.deleteCharacter).toHaveBeenCalledWith(12);
    // Before the re-read shows the cast without Jun, the selection has already moved on.
    expect(selectedName()).toEqual(["Mira"]);
    expect(field("Name").value).toBe("Mira");
    await act(async () => reread());
    redraw([mira]);
    expect(selectedName()).toEqual(["Mira"]);
  });

  it("shows the empty cast once the last one is gone", async () => {
    const { redraw } = renderDialog([jun]);
    fireEvent.click(button("Delete character"));
    await confirm();
    redraw([]);
    expect(screen.queryByRole("button", { name: "Save" })).toBeNull();
    expect(screen.queryByRole("list", { name: "Characters" })).toBeNull();
  });

  it("a refused deletion keeps the character, shows the message and reports it", async () => {
    const failure = new Error("Jun is in a filmed shot");
    api.deleteCharacter.mockRejectedValue(failure);
    const { onError, onChanged } = renderDialog();
    fireEvent.click(row("Jun"));
    fireEvent.click(button("Delete character"));
    await confirm();
    await waitFor(() => expect(screen.getByRole("alert").textContent).toBe(failure.message));
    expect(onError).toHaveBeenCalledWith(failure);
    expect(onChanged).not.toHaveBeenCalled();
    expect(selectedName()).toEqual(["Jun"]);
    expect(screen.queryByRole("alertdialog")).toBeNull();
  });
});
