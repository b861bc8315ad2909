import { useTranslation } from "react-i18next";
import type { WorkspaceProject } from "../../api/models";
import { Button, Dialog, EmptyState, ReconnectingLine, httpsUrl } from "../../ui";
import { CharacterEditor } from "./CharacterEditor";
import { characterStatusLabel, isPortraitPending } from "./characterRules";
import {
  useProjectCharacters,
  type CharactersActions,
  type Confirmation,
} from "./useProjectCharacters";
import "./project-characters.css";

export interface ProjectCharactersProps extends CharactersActions {
  open: boolean;
  project: WorkspaceProject;
  characterImagePrice: number | null;
  onClose: () => void;
}

/** The story's characters of a cloud project, edited one at a time. */
export function ProjectCharacters(props: ProjectCharactersProps) {
  const { open, project, characterImagePrice: price } = props;
  const { t } = useTranslation();
  const state = useProjectCharacters(open, project, props, {
    translate: (key) => t(key),
  });
  const { selected, busy, confirmation } = state;

  const close = () => {
    if (busy) return;
    if (confirmation) state.setConfirmation(null);
    else props.onClose();
  };

  const askRegenerate = () => {
    if (price === null) state.setError(t("showcase:cast.priceUnavailable"));
    else state.setConfirmation("regenerate");
  };

  const confirmTexts: Record<
    Exclude<Confirmation, null>,
    { title: string; body: string; action: string }
  > = {
    regenerate: {
      title: t("drama:characters.regenerate"),
      body: t("drama:characters.price", { count: price ?? 0 }),
      action: t("drama:characters.regenSubmit", { count: price ?? 0 }),
    },
    photo: {
      title: t("drama:cast.create.photoGuide.title"),
      body: `${t("drama:cast.create.photoGuide.realisticLimit")} ${t("drama:cast.consent.text")}`,
      action: t("drama:clip.photoConsentAgree"),
    },
    delete: {
      title: t("drama:cast.edit.deleteConfirmTitle"),
      body: t("drama:cast.edit.deleteConfirmBody", { name: selected?.name ?? "" }),
      action: t("drama:common.delete"),
    },
  };
  const onConfirm = {
    regenerate: state.regenerate,
    photo: state.uploadPhoto,
    delete: state.remove,
  };

  return (
    <Dialog
      open={open}
      onClose={close}
      title={t("drama:characters.title")}
      kicker={project.title}
      description={t("drama:characters.consistencyHint")}
      layer="cast-editor"
      className="modal-dialog character-dialog"
      closeOnBackdrop={!busy && !confirmation}
    >
      {state.characters.length === 0 || !selected ? (
        <EmptyState title={t("drama:cast.empty.title")} body={t("drama:cast.empty.body")} />
      ) : (
        <div className="character-dialog-body">
          <ul className="character-list" aria-label={t("drama:characters.list")}>
            {state.characters.map((character) => {
              const image = httpsUrl(character.imageUrl);
              const active = character.id === selected.id;
              return (
                <li key={character.id}>
                  <button
                    type="button"
                    className={active ? "character-row is-active" : "character-row"}
                    aria-pressed={active}
                    disabled={busy !== "" && !active}
                    onClick={() => state.select(character)}
                  >
                    <span
                      className={
                        isPortraitPending(character)
                          ? "character-thumb is-loading"
                          : "character-thumb"
                      }
                    >
                      {image && !isPortraitPending(character) && <img src={image} alt="" />}
                    </span>
                    <span className="character-row-text">
                      <strong>{character.name}</strong>
                      <span>{t(characterStatusLabel(character))}</span>
                    </span>
                  </button>
                </li>
              );
            })}
          </ul>
          <CharacterEditor
            character={selected}
            form={state.form}
            onForm={state.setForm}
            notes={state.notes}
            onNotes={state.setNotes}
            busy={busy}
            stale={state.stale}
            price={price}
            onSave={() => void state.save()}
            onAskRegenerate={askRegenerate}
            onAskPhoto={() => state.setConfirmation("photo")}
            onAskDelete={() => state.setConfirmation("delete")}
          />
        </div>
      )}
      <ReconnectingLine shown={state.reconnecting} />
      {state.error && (
        <p className="form-error" role="alert">
          {state.error}
        </p>
      )}
      {confirmation && (
        <div
          className="inline-confirm"
          role="alertdialog"
          aria-label={confirmTexts[confirmation].title}
        >
          <h3>{confirmTexts[confirmation].title}</h3>
          <p>{confirmTexts[confirmation].body}</p>
          <div className="inline-confirm-actions">
            <Button disabled={busy !== ""} onClick={() => state.setConfirmation(null)}>
              {t("drama:common.cancel")}
            </Button>
            <Button
              variant="primary"
              busy={busy !== ""}
              busyLabel={t("drama:common.generating")}
              onClick={() => void onConfirm[confirmation]()}
            >
              {confirmTexts[confirmation].action}
            </Button>
          </div>
        </div>
      )}
    </Dialog>
  );
}
