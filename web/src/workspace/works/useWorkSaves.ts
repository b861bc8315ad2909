import { useCallback, useRef, useState } from "react";
import { errorMessageKey, errorText } from "../../api";
import type { SavedRemoteFile } from "../../api/types";
import { fileNameOf } from "./worksRules";

/** The line under the works after a save: a translation key, maybe the file name, or a text. */
export type SaveMessage =
  | { error: false; key: string; fileName?: string }
  | { error: true; key: string }
  | { error: true; text: string };

const codeShaped = /^[A-Z][A-Z0-9_]+(?::|$)/;

/**
 * What a failed save says: the failure's own sentence, a known code's translation, or the
 * fallback. A bare code never reaches the user.
 */
export function saveFailureMessage(error: unknown, fallbackKey: string): SaveMessage {
  const message = errorText(error).trim();
  if (message.startsWith("SORVANTA_EXPORT_NOT_READY")) {
    return { error: true, key: "works.exportNotReady" };
  }
  if (!message || codeShaped.test(message)) {
    return { error: true, key: errorMessageKey(error, fallbackKey).key };
  }
  return { error: true, text: message };
}

export interface WorkSaves {
  /** The save under way ("clip-{id}" or an export target's id), or null. */
  busyKey: string | null;
  message: SaveMessage | null;
  /** Runs one save at a time; a cancelled dialog shows nothing. */
  run: (
    key: string,
    save: () => Promise<SavedRemoteFile | null>,
    savedKey: string,
    failureKey: string,
  ) => Promise<void>;
  show: (message: SaveMessage | null) => void;
}

export function useWorkSaves(onError: (error: unknown) => void): WorkSaves {
  const [busyKey, setBusyKey] = useState<string | null>(null);
  const [message, setMessage] = useState<SaveMessage | null>(null);
  const running = useRef(false);

  const run = useCallback<WorkSaves["run"]>(
    async (key, save, savedKey, failureKey) => {
      if (running.current) return;
      running.current = true;
      setBusyKey(key);
      setMessage(null);
      try {
        const saved = await save();
        if (saved) setMessage({ error: false, key: savedKey, fileName: fileNameOf(saved.path) });
      } catch (error) {
        onError(error);
        setMessage(saveFailureMessage(error, failureKey));
      } finally {
        running.current = false;
        setBusyKey(null);
      }
    },
    [onError],
  );

  return { busyKey, message, run, show: setMessage };
}
