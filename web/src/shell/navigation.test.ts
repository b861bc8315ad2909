import { describe, expect, it } from "vitest";
import type { WorkspaceProject } from "../api/models";
import { filterPaletteEntries, paletteEntries } from "./palette";
import { adaptPlatformWording, platformName, shortcutLabel, statusLabelKey } from "../ui/platform";
import { httpsUrl } from "../ui/safeUrl";
import { orientationOf } from "./VideoPreview";

const project = (id: string, title: string, logline: string, status = "working") =>
  ({ id, title, logline, status }) as WorkspaceProject;

const projects = [
  project("cloud-1", "Clip Show", "A variety hour"),
  project("cloud-2", "Night Shift", "a nurse keeps a clipboard of secrets", "review"),
  project("local-3", "Harbor Lights", "two sisters"),
  project("cloud-4", "Last Train", "the final cut", "finished"),
];

// English labels stand in for the translation lookup.
const labels: Record<string, string> = {
  "drama:home.creationEyebrow": "Choose how to shoot",
  "drama:tabs.create": "Create",
  "drama:tabs.works": "Works",
  "showcase:tab": "Showcase",
  "drama:cast.title": "My Cast",
  "drama:works.clipKind": "Quick clips",
  "nav.account": "Account and settings",
};
const entries = paletteEntries(projects, (key) => labels[key] ?? key);
const ids = (query: string) => filterPaletteEntries(entries, query).map((entry) => entry.id);

describe("palette filtering", () => {
  it.each([
    [
      "",
      [
        ...["new", "studio", "projects", "works-clips", "cast", "showcase", "account"],
        "cloud-1",
        "cloud-2",
        "local-3",
        "cloud-4",
      ],
    ],
    ["clip", ["new", "projects", "works-clips", "showcase", "cloud-1", "cloud-2"]],
    ["  CLIP  ", ["new", "projects", "works-clips", "showcase", "cloud-1", "cloud-2"]],
    ["导演", ["new"]],
    ["works", ["projects", "works-clips"]],
    ["keychain", ["account"]],
    ["sisters", ["local-3"]],
    ["zzz", []],
  ])("%j", (query, expected) => {
    expect(ids(query)).toEqual(expected);
  });

  it("labels each project by its status and routes the clip entry to the works filter", () => {
    const meta = (id: string) => entries.find((entry) => entry.id === id)?.meta;
    expect(meta("cloud-2")).toBe("drama:gallery.statusReview");
    expect(meta("cloud-1")).toBe("drama:gallery.filterOngoing");
    expect(meta("cloud-4")).toBe("drama:gallery.statusCompleted");
    expect(entries.find((entry) => entry.id === "works-clips")?.action).toEqual({
      kind: "view",
      view: "projects",
      filter: "clip",
    });
  });
});

describe("platform wording", () => {
  it.each([
    ["Win32 ", "Windows"],
    ["darwin", "macOS"],
    ["linux", "Linux"],
    [undefined, ""],
  ])("platformName(%j) is %j", (value, expected) => {
    expect(platformName(value)).toBe(expected);
  });

  it.each([
    ["Session stored in macOS Keychain", "windows", "Session stored in Windows Credential Manager"],
    ["Session stored in macOS Keychain", "macos", "Session stored in macOS Keychain"],
    ["Session stored in macOS Keychain", "linux", "Session stored in system keyring"],
    [
      "Draft created on this Mac. Registered as macOS.",
      "linux",
      "Draft created on this computer. Registered as Linux.",
    ],
  ])("adapts %j on %s", (text, platform, expected) => {
    expect(adaptPlatformWording(text, platform)).toBe(expected);
  });

  it.each([
    ["Mozilla/5.0 (Windows NT 10.0)", "Ctrl+K"],
    ["Mozilla/5.0 (X11; Linux x86_64) AppleWebKit", "Ctrl+K"],
    ["Mozilla/5.0 (Macintosh; Intel Mac OS X)", "⌘K"],
  ])("shortcut on %s", (agent, expected) => {
    expect(shortcutLabel("K", agent)).toBe(expected);
  });

  it("maps status groups", () => {
    expect(statusLabelKey("finished")).toBe("drama:gallery.statusCompleted");
    expect(statusLabelKey("toString")).toBeUndefined();
  });
});

describe("service addresses", () => {
  it.each([
    ["https://cos.test/a.mp4", "https://cos.test/a.mp4"],
    ["  https://cos.test/a.mp4 ", "https://cos.test/a.mp4"],
    [
      'https://cos.test/a.png"), url("http://evil.test/b.png',
      "https://cos.test/a.png%22),%20url(%22http://evil.test/b.png",
    ],
    ["http://cos.test/a.mp4", null],
    ["file:///etc/passwd", null],
    ["javascript:alert(1)", null],
    ["blob:https://cos.test/1", null],
    ["", null],
    [42, null],
  ])("httpsUrl(%j)", (value, expected) => {
    expect(httpsUrl(value)).toBe(expected);
  });

  it.each([
    [1080, 1920, "portrait"],
    [1000, 1000, "square"],
    [1100, 1000, "square"],
    [1920, 1080, "landscape"],
    [1920, 0, "landscape"],
  ])("a %ix%i video is %s", (width, height, expected) => {
    expect(orientationOf(width, height)).toBe(expected);
  });
});
