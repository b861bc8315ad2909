import { useCallback, useState } from "react";
import {
  deleteCharacter,
  postCharacterRegenerate,
  putCharacter,
  uploadCharacterReference,
} from "../../api";
import type { ProjectCharacter, WorkspaceProject } from "../../api/models";
import { useServiceMutation } from "../../ui";
import {
  anyPortraitPending,
  changesOf,
  formOf,
  formProblem,
  type CharacterForm,
} from "./characterRules";
import { usePortraitPolling } from "./usePortraitPolling";

export type Confirmation = null | "delete" | "photo" | "regenerate";
export type CharactersBusy = "" | "save" | "delete" | "regenerate" | "photo";

export interface CharactersActions {
  onChanged: () => Promise<void>;
  onError: (error: unknown) => void;
  onRequireAIConsent: () => Promise<boolean>;
}

const emptyForm: CharacterForm = {
  name: "",
  description: "",
  gender: "neutral",
  age: "",
  voice: "",
};

/** The characters dialog's selection, form and writes, and the portrait polling. */
export function useProjectCharacters(
  open: boolean,
  project: WorkspaceProject,
  actions: CharactersActions,
  texts: { netRetry: string; photoError: string; translate: (key: string) => string },
) {
  const characters: ProjectCharacter[] = project.characters ?? [];
  const [selectedId, setSelectedId] = useState<number | null>(null);
  const [form, setForm] = useState<CharacterForm>(emptyForm);
  const [notes, setNotes] = useState("");
  const [confirmation, setConfirmation] = useState<Confirmation>(null);
  const [busy, setBusy] = useState<CharactersBusy>("");
  const [error, setError] = useState("");
  const [stale, setStale] = useState(false);
  const write = useServiceMutation(
    ["project-characters", project.remoteId ?? 0],
    (send: () => Promise<unknown>) => send(),
  );

  const selected = characters.find((character) => character.id === selectedId) ?? characters[0];

  const [formFor, setFormFor] = useState<number | null>(null);
  const select = useCallback((character: ProjectCharacter | undefined) => {
    setSelectedId(character?.id ?? null);
    setFormFor(character?.id ?? null);
    setForm(character ? formOf(character) : emptyForm);
    setNotes("");
    setConfirmation(null);
    setStale(false);
    setError("");
  }, []);

  // The selection follows the cast: a character that went away hands over to the first one left,
  // whose details then fill the form. A re-read of the same character keeps what was typed.
  const selectedKey = selected?.id ?? null;
  if (open && selectedKey !== formFor) select(selected);

  usePortraitPolling(open && anyPortraitPending(characters), actions.onChanged, actions.onError);

  const run = async (
    marker: CharactersBusy,
    send: () => Promise<unknown>,
    fallback = texts.netRetry,
  ) => {
    setBusy(marker);
    setError("");
    const outcome = await write.run(send);
    if (outcome.status === "busy" || outcome.status === "stale") return undefined;
    setBusy("");
    if (outcome.status === "failed") {
      setConfirmation(null);
      setError(
        outcome.error instanceof Error && outcome.error.message ? outcome.error.message : fallback,
      );
      actions.onError(outcome.error);
      return undefined;
    }
    return outcome.status === "done" ? { value: outcome.value } : undefined;
  };
  const refresh = () => actions.onChanged().catch(() => undefined);

  const save = async () => {
    if (!selected || busy) return;
    const problem = formProblem(form);
    if (problem) return setError(texts.translate(problem));
    const done = await run("save", () => putCharacter(selected.id, changesOf(form)));
    if (!done) return;
    setStale((done.value as { portraitStale?: unknown } | null)?.portraitStale === true);
    await refresh();
  };

  const regenerate = async () => {
    if (!selected || busy) return;
    if (!(await actions.onRequireAIConsent())) return;
    const done = await run("regenerate", () => postCharacterRegenerate(selected.id, notes));
    if (!done) return;
    setConfirmation(null);
    setStale(false);
    setNotes("");
    await refresh();
  };

  const uploadPhoto = async () => {
    if (!selected || busy) return;
    const done = await run("photo", () => uploadCharacterReference(selected.id), texts.photoError);
    setConfirmation(null);
    if (!done || done.value === null) return;
    setStale(false);
    await refresh();
  };

  const remove = async () => {
    if (!selected || busy) return;
    const done = await run("delete", () => deleteCharacter(selected.id));
    if (!done) return;
    setSelectedId(null);
    await refresh();
  };

  return {
    characters,
    selected,
    form,
    setForm,
    notes,
    setNotes,
    confirmation,
    setConfirmation,
    busy,
    error,
    setError,
    stale,
    select,
    save,
    regenerate,
    uploadPhoto,
    remove,
  };
}
