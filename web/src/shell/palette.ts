import type { WorkspaceProject } from "../api/models";
import type { IconName } from "../ui/Icon";
import { statusLabelKey } from "../ui/platform";
import { viewRows } from "./views";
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

/** The fixed commands first (creation, the views' commands, the account), then every project. */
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
    ...viewRows.flatMap((row) =>
      row.palette.map<PaletteEntry>((command) => {
        const label = t(row.sidebar.label);
        return {
          id: command.id,
          label: command.detail ? `${label} · ${t(command.detail)}` : label,
          meta: navigate,
          icon: command.icon ?? row.sidebar.icon,
          searchWords: command.searchWords,
          action: command.filter
            ? { kind: "view", view: row.id, filter: command.filter }
            : { kind: "view", view: row.id },
        };
      }),
    ),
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
