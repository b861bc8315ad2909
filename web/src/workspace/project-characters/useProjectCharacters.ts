import { useCallback, useState } from "react";
import {
  deleteCharacter,
  postCharacterRegenerate,
  putCharacter,
  uploadCharacterReference,
} from "../../api";
import type { ProjectCharacter, WorkspaceProject } from "../../api/models";
import { useFailureText, useServiceMutation } from "../../ui";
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

/** One write of the dialog: its busy marker, its request, and what follows a current answer. */
interface CharacterWrite {
  marker: Exclude<CharactersBusy, "">;
  send: () => Promise<unknown>;
  /** Answers false when the project need not be read again. */
  after: (value: unknown) => boolean | void;
}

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
  texts: { translate: (key: string) => string },
) {
  const characters: ProjectCharacter[] = project.characters ?? [];
  const [selectedId, setSelectedId] = useState<number | null>(null);
  const [form, setForm] = useState<CharacterForm>(emptyForm);
  const [notes, setNotes] = useState("");
  const [confirmation, setConfirmation] = useState<Confirmation>(null);
  const [error, setError] = useState("");
  const failureText = useFailureText();
  const [stale, setStale] = useState(false);
  // The project re-read after a write is part of it: the buttons stay off until it is over.
  const write = useServiceMutation(
    ["project-characters", project.remoteId ?? 0],
    (action: CharacterWrite) => action.send(),
    {
      then: async (value, action) => {
        if (action.after(value) === false) return;
        await actions.onChanged().catch(() => undefined);
      },
    },
  );
  const busy: CharactersBusy = write.running?.[0].marker ?? "";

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

  const reconnecting = usePortraitPolling(
    open && anyPortraitPending(characters),
    actions.onChanged,
    actions.onError,
  );

  const run = async (
    marker: CharacterWrite["marker"],
    send: () => Promise<unknown>,
    after: CharacterWrite["after"],
    fallbackKey = "drama:common.netRetry",
  ) => {
    setError("");
    const outcome = await write.run({ marker, send, after });
    if (outcome.status !== "failed") return;
    setConfirmation(null);
    setError(failureText(outcome.error, fallbackKey) ?? "");
    actions.onError(outcome.error);
  };

  const save = async () => {
    if (!selected || write.busy) return;
    const problem = formProblem(form);
    if (problem) return setError(texts.translate(problem));
    await run(
      "save",
      () => putCharacter(selected.id, changesOf(form)),
      (value) => {
        setStale((value as { portraitStale?: unknown } | null)?.portraitStale === true);
      },
    );
  };

  const regenerate = async () => {
    if (!selected || write.busy) return;
    if (!(await actions.onRequireAIConsent())) return;
    await run(
      "regenerate",
      () => postCharacterRegenerate(selected.id, notes),
      () => {
        setConfirmation(null);
        setStale(false);
        setNotes("");
      },
    );
  };

  const uploadPhoto = async () => {
    if (!selected || write.busy) return;
    await run(
      "photo",
      () => uploadCharacterReference(selected.id),
      (value) => {
        setConfirmation(null);
        if (value === null) return false;
        setStale(false);
      },
      "drama:cast.create.photoError",
    );
  };

  const remove = async () => {
    if (!selected || write.busy) return;
    await run(
      "delete",
      () => deleteCharacter(selected.id),
      () => {
        setSelectedId(null);
      },
    );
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
    reconnecting,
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
