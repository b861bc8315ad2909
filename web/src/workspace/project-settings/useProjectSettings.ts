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
  const [busy, setBusy] = useState<SettingsBusy>("");
  const [error, setError] = useState<Line | null>(null);
  const [notice, setNotice] = useState<Line | null>(null);
  const [toneLocked, setToneLocked] = useState(false);
  const write = useServiceMutation(["project-settings", remoteId], (send: () => Promise<unknown>) =>
    send(),
  );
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
    marker: SettingsBusy,
    send: () => Promise<T>,
  ): Promise<{ value: T } | null> => {
    if (busy) return null;
    setBusy(marker);
    setChanged(true);
    setError(null);
    setNotice(null);
    const outcome = await write.run(send);
    if (outcome.status === "busy" || outcome.status === "stale") return null;
    setBusy("");
    if (outcome.status === "failed") {
      const failure = outcome.error;
      onError(failure);
      if (marker.startsWith("tone-") && isToneLockedError(failure)) {
        setToneLocked(true);
        setError({ key: "desktop:projectSettings.toneLocked" });
        return null;
      }
      const line = errorMessageKey(failure, UPDATE_FAILED);
      const own =
        marker.startsWith("tier-") && line.key === UPDATE_FAILED ? serviceMessageOf(failure) : null;
      setError(own ? { text: own } : line);
      return null;
    }
    if (outcome.status !== "done") return null;
    setNotice({ key: "common:normal.saved" });
    return { value: outcome.value as T };
  };
  const refresh = () => actions.onChanged().catch(() => undefined);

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
      const done = await change("hooks", () => postProjectTitleHooks(remoteId, hooks.length > 0));
      if (done) setHooks(hooksOf(done.value.hooks));
    },
    saveTitle: async () => {
      const done = await change("title", () => postProjectTitle(remoteId, title));
      if (!done) return;
      setTitle(done.value.title);
      await refresh();
    },
    chooseTone: async (tone: string) => {
      if (await change(`tone-${tone}`, () => postProjectTone(remoteId, tone))) await refresh();
    },
    chooseTier: async (key: string, tier: QualityTier) => {
      if (
        await change(`tier-${key}`, () =>
          patchProjectVideoSettings(remoteId, videoSettingsOf(tier)),
        )
      ) {
        await refresh();
      }
    },
    chooseCollection: async (collectionId: number | null) => {
      if (await change("collection", () => patchProjectCollection(remoteId, collectionId)))
        await refresh();
    },
    createCollection: async () => {
      const title = name.trim();
      if (!title) return;
      const done = await change("new-collection", async () => {
        const created = await postCollections(title, {
          artStyle: project.artStyle,
          videoRatio: project.aspectRatio,
        });
        await patchProjectCollection(remoteId, created.id);
        return created;
      });
      if (!done) return;
      setCreated((list) => [done.value, ...list.filter((entry) => entry.id !== done.value.id)]);
      setName("");
      await refresh();
    },
  };
}

export type ProjectSettingsState = ReturnType<typeof useProjectSettings>;
export type { Line as SettingsLine };
