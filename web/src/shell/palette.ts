import type { WorkspaceProject } from "../api/models";
import type { IconName } from "../ui/Icon";
import { statusLabelKey } from "../ui/platform";
import type { WorksTypeFilter, WorkspaceView } from "./workspace";

export type PaletteAction =
  | { kind: "new" }
  | { kind: "view"; view: WorkspaceView; filter?: WorksTypeFilter }
  | { kind: "account" }
  | { kind: "project"; projectId: string };

export interface PaletteEntry {
  id: string;
  label: string;
  meta: string;
  icon: IconName;
  searchWords: string;
  action: PaletteAction;
}

type Translate = (key: string) => string;

/** The fixed commands first, then every project in list order. */
export function paletteEntries(
  projects: readonly WorkspaceProject[],
  t: Translate,
): PaletteEntry[] {
  const navigate = t("palette.navigate");
  const fixed: PaletteEntry[] = [
    {
      id: "new",
      label: t("drama:home.creationEyebrow"),
      meta: t("palette.action"),
      icon: "plus",
      searchWords: "new create project quick clip director 快拍 导演",
      action: { kind: "new" },
    },
    {
      id: "studio",
      label: t("drama:tabs.create"),
      meta: navigate,
      icon: "studio",
      searchWords: "studio workbench",
      action: { kind: "view", view: "studio" },
    },
    {
      id: "projects",
      label: t("drama:tabs.works"),
      meta: navigate,
      icon: "folder",
      searchWords: "works drama clips collections 作品 剧集 合集",
      action: { kind: "view", view: "projects" },
    },
    {
      id: "showcase",
      label: t("showcase:tab"),
      meta: navigate,
      icon: "film",
      searchWords: "showcase templates cinema quick clip",
      action: { kind: "view", view: "showcase" },
    },
    {
      id: "cast",
      label: t("drama:cast.title"),
      meta: navigate,
      icon: "cast",
      searchWords: "cast characters people",
      action: { kind: "view", view: "cast" },
    },
    {
      id: "works-clips",
      label: `${t("drama:tabs.works")} · ${t("drama:works.clipKind")}`,
      meta: navigate,
      icon: "export",
      searchWords: "quick clips history records exports downloads finished 快拍 记录 导出",
      action: { kind: "view", view: "projects", filter: "clip" },
    },
    {
      id: "account",
      label: t("nav.account"),
      meta: t("palette.settings"),
      icon: "settings",
      searchWords: "account token keychain connect",
      action: { kind: "account" },
    },
  ];
  const statusText = (project: WorkspaceProject) => {
    const key = statusLabelKey(project.status);
    return key ? t(key) : t("palette.production");
  };
  return [
    ...fixed,
    ...projects.map<PaletteEntry>((project) => ({
      id: project.id,
      label: project.title,
      meta: statusText(project),
      icon: "film",
      searchWords: `${project.title} ${project.logline}`,
      action: { kind: "project", projectId: project.id },
    })),
  ];
}

/** Each entry's label, a blank and its search words, lower-cased once rather than per key. */
const searchTexts = new WeakMap<PaletteEntry, string>();

function searchTextOf(entry: PaletteEntry): string {
  let text = searchTexts.get(entry);
  if (text === undefined) {
    text = `${entry.label} ${entry.searchWords}`.toLowerCase();
    searchTexts.set(entry, text);
  }
  return text;
}

export function filterPaletteEntries(entries: PaletteEntry[], query: string): PaletteEntry[] {
  const needle = query.trim().toLowerCase();
  if (!needle) return entries;
  return entries.filter((entry) => searchTextOf(entry).includes(needle));
}
