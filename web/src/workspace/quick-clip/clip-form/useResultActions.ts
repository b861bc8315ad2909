import { saveRemoteFile } from "../../../api";
import type { ClipTask } from "../../../api/types";
import { failureText } from "../../../ui";
import type { ClipSession } from "./session";

/** What leaving or reusing a finished clip needs beyond the shared session. */
export interface ResultInputs {
  task: ClipTask | null;
  onClose: () => void;
  forgetAssistance: () => void;
  clearReference: () => void;
  refreshBalance: () => void;
}

/** Saving the clip, starting another, going back to the form, and closing. */
export function useResultActions(s: ClipSession, f: ResultInputs) {
  const { t, host, epoch, setError, setNotice, setTask } = s;
  const { task } = f;

  const save = async () => {
    const url = task?.resultUrl?.trim();
    if (!url) return;
    await s.run("download", async () => {
      const mine = epoch.current;
      setError("");
      try {
        const saved = await saveRemoteFile(url, t("drama:clip.title"), "video");
        if (saved && mine === epoch.current) {
          setNotice("");
          host.showStatus(t("drama:clip.savedAs", { name: saved.path.split(/[\\/]/).pop() }));
        }
      } catch (failure) {
        if (mine !== epoch.current) return;
        setError(failureText(t, failure, "desktop:works.saveFailed") ?? "");
        host.onError(failure);
      }
    });
  };

  /** Back to the form for another clip: the actor and the settings stay. */
  const makeAnother = () => {
    setTask(null);
    s.setForm((form) => ({ ...form, prompt: "", picked: null }));
    f.forgetAssistance();
    setNotice("");
    f.clearReference();
    setError("");
    f.refreshBalance();
  };

  /** From a failed clip back to the form, everything kept. */
  const backToForm = () => {
    setTask(null);
    setError("");
  };

  const requestClose = () => {
    if (s.busy) return;
    epoch.current += 1;
    f.onClose();
    if (task) host.openQuickClipHistory(task);
  };

  return { save, makeAnother, backToForm, requestClose };
}
