import { act, cleanup, fireEvent, render, screen, waitFor } from "@testing-library/react";
import { useState } from "react";
import { afterEach, beforeAll, describe, expect, it, vi } from "vitest";
import { SorvantaApiError } from "../../api";
import type { CloudProject } from "../../api/models";
import type { Collection } from "../../api/types";
import { initLocalization } from "../../i18n";
import {
  createRestartBlockerRegistry,
  RestartBlockerContext,
  type CollectionLibraryProps,
} from "../../ui";
import CollectionLibrary from "./CollectionLibrary";

vi.mock("../../api", async (original) => ({
  ...(await original<typeof import("../../api")>()),
  getCollections: vi.fn(),
  getCollection: vi.fn(),
  postCollections: vi.fn(),
  patchCollection: vi.fn(),
  deleteCollection: vi.fn(),
}));

const api = await import("../../api");
const getCollections = vi.mocked(api.getCollections);
const getCollection = vi.mocked(api.getCollection);
const postCollections = vi.mocked(api.postCollections);
const patchCollection = vi.mocked(api.patchCollection);
const deleteCollection = vi.mocked(api.deleteCollection);

const collectionA: Collection = {
  id: 1,
  title: "Night Trains",
  count: 1,
  defaults: { stylePrompt: "neon rain", artStyle: "anime", videoRatio: "9:16" },
};
const collectionB: Collection = { id: 2, title: "Tea Country", count: 1 };

function cloudProject(id: number, title: string): CloudProject {
  return {
    id,
    title,
    status: "completed",
    coverUrl: `https://sorvanta-media.cos.test/files/${id}.jpg`,
  };
}

function deferred<T>() {
  let resolve!: (value: T) => void;
  let reject!: (error: unknown) => void;
  const promise = new Promise<T>((yes, no) => {
    resolve = yes;
    reject = no;
  });
  return { promise, resolve, reject };
}

/** The works view's part: it keeps the list and hands its setter over. */
function Caller(props: Partial<CollectionLibraryProps> & { initial: Collection[] }) {
  const [collections, setCollections] = useState(props.initial);
  return (
    <CollectionLibrary
      collections={collections}
      onCollectionsChange={setCollections}
      {...callbacks}
      {...props}
    />
  );
}

const callbacks = {
  connected: true,
  onCloudChanged: vi.fn(async () => {}),
  onConnect: vi.fn(),
  onError: vi.fn(),
  onNewProject: vi.fn(),
  onSelectProject: vi.fn(),
};

function show(initial: Collection[] = [collectionA, collectionB], extra = {}) {
  const registry = createRestartBlockerRegistry();
  render(
    <RestartBlockerContext.Provider value={registry.register}>
      <Caller initial={initial} {...extra} />
    </RestartBlockerContext.Provider>,
  );
  return registry;
}

const button = (name: string | RegExp) => screen.getByRole("button", { name });
const open = (title: string) => fireEvent.click(screen.getByText(title));

async function openEditor(label: string) {
  fireEvent.click(button(label));
  return screen.findByLabelText("Collection name");
}

beforeAll(async () => {
  await initLocalization();
});

afterEach(() => {
  cleanup();
  vi.clearAllMocks();
});

describe("CollectionLibrary", () => {
  it("signed out shows only the invitation, which opens the account", () => {
    show([collectionA], { connected: false });
    expect(screen.queryByText("Night Trains")).toBeNull();
    fireEvent.click(button("Account and settings"));
    expect(callbacks.onConnect).toHaveBeenCalledTimes(1);
    expect(getCollections).not.toHaveBeenCalled();
  });

  it("without a caller's list reads its own", async () => {
    getCollections.mockResolvedValue([collectionB]);
    render(<CollectionLibrary {...callbacks} />);
    await screen.findByText("Tea Country");
    expect(getCollections).toHaveBeenCalledTimes(1);
  });

  it.each([
    { name: "   ", note: "", sent: null },
    { name: "Noir", note: "   ", sent: ["Noir", undefined] },
    { name: " Noir ", note: "  grainy  ", sent: [" Noir ", { stylePrompt: "grainy" }] },
  ])("creating with name «$name» and note «$note»", async ({ name, note, sent }) => {
    postCollections.mockResolvedValue({ id: 9, title: "Noir", count: 0 });
    getCollection.mockResolvedValue({
      collection: { id: 9, title: "Noir", count: 0 },
      projects: [],
    });
    show();
    fireEvent.change(await openEditor("New collection"), { target: { value: name } });
    fireEvent.change(screen.getByLabelText("Style note (optional)"), { target: { value: note } });
    expect((button("Create collection") as HTMLButtonElement).disabled).toBe(sent === null);
    fireEvent.submit(screen.getByRole("form"));
    if (sent === null) {
      expect(postCollections).not.toHaveBeenCalled();
      return;
    }
    expect(postCollections).toHaveBeenCalledWith(...sent);
    // The new collection is selected and the editor closed.
    await screen.findByText("No dramas in this collection yet.");
    expect(screen.queryByLabelText("Collection name")).toBeNull();
  });

  it("editing keeps the other defaults and replaces only the style note", async () => {
    getCollection.mockResolvedValue({ collection: collectionA, projects: [] });
    patchCollection.mockResolvedValue({ ...collectionA, title: "Night Lines " });
    show();
    open("Night Trains");
    const name = await openEditor("Edit");
    expect((name as HTMLInputElement).value).toBe("Night Trains");
    fireEvent.change(name, { target: { value: "Night Lines " } });
    fireEvent.change(screen.getByLabelText("Style note (optional)"), {
      target: { value: " fog " },
    });
    fireEvent.click(button("Save changes"));
    await waitFor(() => expect(screen.queryByLabelText("Collection name")).toBeNull());
    expect(patchCollection).toHaveBeenCalledWith(1, {
      title: "Night Lines ",
      defaults: { stylePrompt: "fog", artStyle: "anime", videoRatio: "9:16" },
    });
    expect(screen.getByRole("heading", { name: "Night Lines" })).toBeTruthy();
  });

  it("a failed save keeps the editor and its input", async () => {
    postCollections.mockRejectedValue(new SorvantaApiError("Title taken", 40000));
    show();
    fireEvent.change(await openEditor("New collection"), { target: { value: "Noir" } });
    fireEvent.click(button("Create collection"));
    expect(await screen.findByRole("alert")).toHaveProperty("textContent", "Title taken");
    expect((screen.getByLabelText("Collection name") as HTMLInputElement).value).toBe("Noir");
    expect(callbacks.onError).toHaveBeenCalledTimes(1);
  });

  it("Create pressed twice in one task sends once and stays busy until the answer", async () => {
    const created = deferred<Collection>();
    postCollections.mockReturnValue(created.promise);
    getCollection.mockResolvedValue({
      collection: { id: 9, title: "Noir", count: 0 },
      projects: [],
    });
    show();
    fireEvent.change(await openEditor("New collection"), { target: { value: "Noir" } });
    const create = button("Create collection");
    await act(async () => {
      fireEvent.click(create);
      fireEvent.click(create);
    });
    expect(postCollections).toHaveBeenCalledTimes(1);
    expect((create as HTMLButtonElement).disabled).toBe(true);
    await act(async () => created.resolve({ id: 9, title: "Noir", count: 0 }));
    await screen.findByText("No dramas in this collection yet.");
  });

  it("deleting needs two presses, stays armed after a failure and then deletes", async () => {
    getCollection.mockResolvedValue({ collection: collectionA, projects: [] });
    deleteCollection
      .mockRejectedValueOnce(new Error("SORVANTA_NETWORK_ERROR"))
      .mockResolvedValueOnce({ detachedProjects: 1 });
    show();
    open("Night Trains");
    await screen.findByText("No dramas in this collection yet.");
    fireEvent.click(button("Delete"));
    expect(deleteCollection).not.toHaveBeenCalled();
    fireEvent.click(button("Delete collection"));
    await screen.findByRole("alert");
    expect(callbacks.onError).toHaveBeenCalledTimes(1);
    fireEvent.click(button("Delete collection"));
    await screen.findByText("Tea Country");
    expect(deleteCollection).toHaveBeenCalledTimes(2);
    expect(screen.queryByText("Night Trains")).toBeNull();
    expect(callbacks.onCloudChanged).toHaveBeenCalledTimes(1);
  });

  it("after Back, another collection whose read fails shows the error and no projects", async () => {
    getCollection
      .mockResolvedValueOnce({
        collection: collectionA,
        projects: [cloudProject(31, "Last Train")],
      })
      .mockRejectedValueOnce(new SorvantaApiError("Collection not found", 40404));
    show();
    open("Night Trains");
    await screen.findByText("Last Train");
    fireEvent.click(button("Back"));
    open("Tea Country");
    expect(await screen.findByRole("alert")).toHaveProperty("textContent", "Collection not found");
    expect(screen.queryByText("Last Train")).toBeNull();
    expect(screen.getByText("0 dramas")).toBeTruthy();
    fireEvent.click(button("Back"));
    expect(screen.getByText("Night Trains")).toBeTruthy();
    expect(screen.queryByRole("alert")).toBeNull();
  });

  it("drops a late answer for a collection no longer selected", async () => {
    const late = deferred<{ collection: Collection; projects: CloudProject[] }>();
    getCollection.mockReturnValueOnce(late.promise).mockResolvedValueOnce({
      collection: collectionB,
      projects: [cloudProject(32, "Jade Hill")],
    });
    show();
    open("Night Trains");
    fireEvent.click(button("Back"));
    open("Tea Country");
    await screen.findByText("Jade Hill");
    await act(async () => {
      late.resolve({ collection: collectionA, projects: [cloudProject(31, "Last Train")] });
      await late.promise;
    });
    expect(screen.queryByText("Last Train")).toBeNull();
    expect(screen.getByText("Jade Hill")).toBeTruthy();
  });

  it.each([
    ["Cancel", () => fireEvent.click(button("Cancel"))],
    [
      "Escape",
      () => fireEvent.keyDown(screen.getByLabelText("Collection name"), { key: "Escape" }),
    ],
  ])("holds a restart blocker while the editor is open, until %s", async (_how, close) => {
    const registry = show();
    await openEditor("New collection");
    expect(registry.isBlocked()).toBe(true);
    close();
    expect(screen.queryByLabelText("Collection name")).toBeNull();
    expect(registry.isBlocked()).toBe(false);
  });

  it("moves the focus to Back on opening, to Edit after editing and to the card on going back", async () => {
    getCollection.mockResolvedValue({ collection: collectionB, projects: [] });
    show();
    open("Tea Country");
    await waitFor(() => expect(document.activeElement).toBe(button("Back")));
    await openEditor("Edit");
    fireEvent.click(button("Cancel"));
    await waitFor(() => expect(document.activeElement).toBe(button("Edit")));
    button("Back").focus();
    fireEvent.click(button("Back"));
    await waitFor(() => expect(document.activeElement?.textContent).toContain(collectionB.title));
  });

  it("a project card opens the project and the new-drama button files into the collection", async () => {
    getCollection.mockResolvedValue({
      collection: collectionA,
      // Records that are not projects are left out rather than breaking the screen.
      projects: [null, { title: "No id" }, cloudProject(31, "Last Train")] as CloudProject[],
    });
    show();
    open("Night Trains");
    fireEvent.click(await screen.findByText("Last Train"));
    expect(screen.getByText("1 drama")).toBeTruthy();
    fireEvent.click(button("＋ New drama in this collection"));
    expect(callbacks.onSelectProject).toHaveBeenCalledWith("cloud-31");
    expect(callbacks.onNewProject).toHaveBeenCalledWith(1);
  });
});
