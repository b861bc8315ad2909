import { useEffect, useState } from "react";
import {
  errorMessageKey,
  getCollections,
  patchProjectCollection,
  patchProjectVideoSettings,
  postCollections,
  postProjectTitle,
  postProjectTitleHooks,
  postProjectTone,
} from "../../api";
import type { WorkspaceProject } from "../../api/models";
import type { Collection, QualityTier } from "../../api/types";
import { useServiceMutation, useServiceRead } from "../../ui";
import { isToneLockedError, serviceMessageOf, videoSettingsOf } from "./settingsRules";

export type SettingsBusy =
  "" | "hooks" | "title" | `tone-${string}` | `tier-${string}` | "collection" | "new-collection";

export interface TitleHook {
  style: string;
  text: string;
}

export interface SettingsActions {
  onChanged: () => Promise<void>;
  onError: (error: unknown) => void;
  onRequireAIConsent: () => Promise<boolean>;
}

type Line = { key: string; values?: Record<string, unknown> } | { text: string };

const UPDATE_FAILED = "desktop:projectSettings.updateFailed";

function hooksOf(list: unknown[]): TitleHook[] {
  return list.flatMap((item) => {
    const { style, text } = (item ?? {}) as { style?: unknown; text?: unknown };
    return typeof text === "string" && text.trim()
      ? [{ style: String(style ?? ""), text: text.trim() }]
      : [];
  });
}

/** One change of the dialog: its busy marker, its request, and what follows a current answer. */
interface SettingsWrite {
  marker: Exclude<SettingsBusy, "">;
  send: () => Promise<unknown>;
  after: (value: unknown) => void;
  /** Whether the project is read again afterwards. */
  reread: boolean;
}

/**
 * The settings dialog's state for one project and title; the dialog mounts it afresh when either
 * changes, so a re-read of the same project keeps what the user typed.
 */
export function useProjectSettings(project: WorkspaceProject, actions: SettingsActions) {
  const remoteId = project.remoteId as number;
  const [title, setTitle] = useState(project.title);
  const [hooks, setHooks] = useState<TitleHook[]>([]);
  const [created, setCreated] = useState<Collection[]>([]);
  const [name, setName] = useState("");
  const [error, setError] = useState<Line | null>(null);
  const [notice, setNotice] = useState<Line | null>(null);
  const [toneLocked, setToneLocked] = useState(false);
  const refresh = () => actions.onChanged().catch(() => undefined);
  // The project re-read after a change is part of it: the dialog stays busy until it is over.
  const write = useServiceMutation(
    ["project-settings", remoteId],
    (action: SettingsWrite) => action.send(),
    {
      then: async (value, action) => {
        setNotice({ key: "common:normal.saved" });
        action.after(value);
        if (action.reread) await refresh();
      },
    },
  );
  const busy: SettingsBusy = write.running?.[0].marker ?? "";
  const read = useServiceRead(
    ["project-settings-collections", remoteId, project.title],
    getCollections,
  );

  const [changed, setChanged] = useState(false);

  const { onError } = actions;
  useEffect(() => {
    if (read.error) onError(read.error);
  }, [read.error, onError]);
  // Collections made here come first; the read fills in the rest.
  const collections = [
    ...created,
    ...(read.data ?? []).filter((entry) => !created.some((mine) => mine.id === entry.id)),
  ];
  // A failed read shows on the error line until the first change clears the lines.
  const loadLine =
    read.error && !changed
      ? errorMessageKey(read.error, "desktop:projectSettings.loadFailed")
      : null;

  /** One change at a time: the lines clear, the request runs, success says so. */
  const change = async <T>(
    marker: SettingsWrite["marker"],
    send: () => Promise<T>,
    after: (value: T) => void = () => undefined,
    reread = true,
  ) => {
    if (write.busy) return;
    setChanged(true);
    setError(null);
    setNotice(null);
    const outcome = await write.run({
      marker,
      send,
      after: (value) => after(value as T),
      reread,
    });
    if (outcome.status !== "failed") return;
    const failure = outcome.error;
    onError(failure);
    if (marker.startsWith("tone-") && isToneLockedError(failure)) {
      setToneLocked(true);
      setError({ key: "desktop:projectSettings.toneLocked" });
      return;
    }
    const line = errorMessageKey(failure, UPDATE_FAILED);
    const own =
      marker.startsWith("tier-") && line.key === UPDATE_FAILED ? serviceMessageOf(failure) : null;
    setError(own ? { text: own } : line);
  };

  return {
    title,
    setTitle,
    hooks,
    collections,
    name,
    setName,
    busy,
    error: error ?? loadLine,
    notice,
    toneLocked,
    suggestTitles: async () => {
      if (busy || !(await actions.onRequireAIConsent())) return;
      await change(
        "hooks",
        () => postProjectTitleHooks(remoteId, hooks.length > 0),
        (value) => setHooks(hooksOf(value.hooks)),
        false,
      );
    },
    saveTitle: () =>
      change(
        "title",
        () => postProjectTitle(remoteId, title),
        (value) => setTitle(value.title),
      ),
    chooseTone: (tone: string) => change(`tone-${tone}`, () => postProjectTone(remoteId, tone)),
    chooseTier: (key: string, tier: QualityTier) =>
      change(`tier-${key}`, () => patchProjectVideoSettings(remoteId, videoSettingsOf(tier))),
    chooseCollection: (collectionId: number | null) =>
      change("collection", () => patchProjectCollection(remoteId, collectionId)),
    createCollection: async () => {
      const title = name.trim();
      if (!title) return;
      await change(
        "new-collection",
        async () => {
          const created = await postCollections(title, {
            artStyle: project.artStyle,
            videoRatio: project.aspectRatio,
          });
          await patchProjectCollection(remoteId, created.id);
          return created;
        },
        (made) => {
          setCreated((list) => [made, ...list.filter((entry) => entry.id !== made.id)]);
          setName("");
        },
      );
    },
  };
}

export type ProjectSettingsState = ReturnType<typeof useProjectSettings>;
export type { Line as SettingsLine };
