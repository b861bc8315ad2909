import { useCallback, useState } from "react";
import { errorMessageKey, errorText, failureLine } from "../../api";
import type { SavedRemoteFile } from "../../api/types";
import { savedPlaceOf, useServiceMutation } from "../../ui";

/** The line under the works after a save: a translation key with its values, or a text. */
export type SaveMessage =
  | { error: false; key: string; values?: Record<string, string> }
  | { error: true; key: string }
  | { error: true; text: string };

/**
 * What a failed save says: an export not ready yet, else the shared failure line. A bare code
 * never reaches the user.
 */
export function saveFailureMessage(error: unknown, fallbackKey: string): SaveMessage {
  if (errorText(error).trim().startsWith("SORVANTA_EXPORT_NOT_READY")) {
    return { error: true, key: "works.exportNotReady" };
  }
  const line = failureLine(error, fallbackKey) ?? errorMessageKey(error, fallbackKey);
  return "text" in line ? { error: true, text: line.text } : { error: true, key: line.key };
}

export interface WorkSaves {
  /** The save under way ("clip-{id}" or an export target's id), or null. */
  busyKey: string | null;
  message: SaveMessage | null;
  /** Runs one save at a time; a cancelled dialog shows nothing, a save says where it went. */
  run: (
    key: string,
    save: () => Promise<SavedRemoteFile | null>,
    failureKey: string,
  ) => Promise<void>;
  show: (message: SaveMessage | null) => void;
}

export function useWorkSaves(onError: (error: unknown) => void): WorkSaves {
  const [message, setMessage] = useState<SaveMessage | null>(null);
  const saving = useServiceMutation(
    "work-saves",
    (_key: string, save: () => Promise<SavedRemoteFile | null>) => save(),
    { onUnauthorized: onError },
  );
  const start = saving.run;

  const run = useCallback<WorkSaves["run"]>(
    async (key, save, failureKey) => {
      const outcome = await start(key, () => {
        setMessage(null);
        return save();
      });
      if (outcome.status === "done" && outcome.value) {
        setMessage({
          error: false,
          key: "works.savedIn",
          values: savedPlaceOf(outcome.value.path),
        });
      } else if (outcome.status === "failed") {
        onError(outcome.error);
        setMessage(saveFailureMessage(outcome.error, failureKey));
      }
    },
    [start, onError],
  );

  return { busyKey: saving.running?.[0] ?? null, message, run, show: setMessage };
}
