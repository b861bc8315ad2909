import { useRef, useState } from "react";
import { useTranslation } from "react-i18next";
import {
  activeStyleValues,
  deleteCast,
  refusalLine,
  payablePrice,
  postCast,
  putCast,
} from "../../api";
import type { CastCharacter } from "../../api/types";
import { currentApiLanguage } from "../../i18n";
import {
  Button,
  Dialog,
  IconButton,
  httpsUrl,
  maxReferencePhotos,
  useReferencePhotos,
  useServiceMutation,
  useShellPrices,
  useShellSession,
} from "../../ui";
import { StyleManager } from "./StyleManager";
import { ages, fallbackStyles } from "./castRules";

export type EditorTarget = "new" | CastCharacter;
type Action = "save" | "photo" | "delete" | "redraw" | "restyle";

export interface CastEditorProps {
  target: EditorTarget;
  tier: number;
  onClose: () => void;
  onTargetChange: (target: CastCharacter) => void;
  /** The cast's re-read: an action counts as running until it is over. */
  onChanged: () => Promise<void>;
}

/** Creates a character, or renames, restyles, redraws and deletes an existing one. */
export function CastEditor({ target, tier, onClose, onTargetChange, onChanged }: CastEditorProps) {
  const { t } = useTranslation();
  const session = useShellSession();
  const prices = useShellPrices();
  const existing = target === "new" ? null : target;
  const [name, setName] = useState(existing?.name ?? "");
  const [description, setDescription] = useState(existing?.description ?? "");
  const [kind, setKind] = useState<"human" | "pet">(existing?.kind === "pet" ? "pet" : "human");
  const [gender, setGender] = useState<"female" | "male">(
    existing?.gender === "male" ? "male" : "female",
  );
  const [age, setAge] = useState(existing?.age ?? "adult");
  const references = useReferencePhotos();
  const photos = references.photos;
  // One action at a time, refused at once: a second press while one runs sends nothing.
  const action = useServiceMutation(
    ["cast-editor", existing?.id ?? "new"],
    (_kind: Action, work: () => Promise<void>) => work(),
  );
  const busy = action.running?.[0] ?? "";
  const [consentOpen, setConsentOpen] = useState(false);
  // The delete question is open (a view state; the deletion runs through `action`).
  const [askingDelete, setAskingDelete] = useState(false);
  const [error, setError] = useState("");
  const nameRef = useRef<HTMLInputElement>(null);
  const styles = activeStyleValues(prices?.styles?.active);
  const offeredStyles = styles.length > 0 ? styles : fallbackStyles;
  const restylePrice = payablePrice(prices?.prices?.actions?.restyle);
  const pet = kind === "pet";

  const fail = (failure: unknown, fallback: string) => {
    const line = refusalLine(failure, fallback);
    setError("text" in line ? line.text : t(line.key, line.values));
    session.onError(failure);
  };

  const addPhoto = async () => {
    setConsentOpen(false);
    if (busy || references.full) return;
    await action.run("photo", async () => {
      setError("");
      try {
        await references.pick();
      } catch (failure) {
        fail(failure, "drama:cast.create.photoError");
      }
    });
  };

  const save = async () => {
    if (busy) return;
    const trimmedName = name.trim();
    const trimmedDescription = description.trim();
    if (!trimmedName) {
      setError(t("drama:cast.create.needName"));
      return;
    }
    if (!existing && !trimmedDescription && photos.length === 0) {
      setError(t("drama:cast.create.needDesc"));
      return;
    }
    await action.run("save", async () => {
      setError("");
      try {
        if (existing) {
          await putCast(existing.id, trimmedName);
        } else {
          if (!(await session.onRequireAIConsent())) return;
          await postCast({
            age,
            description: trimmedDescription,
            gender: pet ? undefined : gender,
            kind,
            lang: currentApiLanguage(),
            name: trimmedName,
            referenceImageUrls: photos.length > 0 ? photos.map((photo) => photo.url) : undefined,
          });
        }
        await onChanged();
        onClose();
      } catch (failure) {
        fail(failure, "drama:cast.create.failed");
      }
    });
  };

  const remove = async () => {
    if (!existing || busy) return;
    await action.run("delete", async () => {
      try {
        await deleteCast(existing.id);
        await onChanged();
        onClose();
      } catch (failure) {
        setAskingDelete(false);
        fail(failure, "drama:cast.delete.failed");
      }
    });
  };

  const close = () => {
    if (busy) return;
    if (consentOpen) setConsentOpen(false);
    else if (askingDelete) setAskingDelete(false);
    else onClose();
  };

  return (
    <Dialog
      open
      onClose={close}
      closeOnBackdrop={!busy}
      layer="cast-editor"
      className="modal-dialog cast-editor"
      title={existing ? t("drama:cast.edit.title") : t("drama:cast.newCharacter")}
      initialFocus={nameRef}
    >
      <label className="cast-field">
        <span>{t("drama:cast.create.nameLabel")}</span>
        <input
          ref={nameRef}
          value={name}
          maxLength={64}
          onChange={(event) => setName(event.target.value)}
        />
      </label>
      {existing ? (
        <p className="cast-note">{t("drama:cast.library.renameNote")}</p>
      ) : (
        <>
          <div
            className="choice-group cast-choice"
            role="group"
            aria-label={t("drama:cast.library.kindLabel")}
          >
            {(["human", "pet"] as const).map((value) => (
              <button
                key={value}
                type="button"
                className={kind === value ? "chip is-active" : "chip"}
                aria-pressed={kind === value}
                onClick={() => setKind(value)}
              >
                {t(`drama:cast.create.kind.${value}`)}
              </button>
            ))}
          </div>
          {!pet && (
            <div
              className="choice-group cast-choice"
              role="group"
              aria-label={t("drama:cast.create.genderLabel")}
            >
              {(["female", "male"] as const).map((value) => (
                <button
                  key={value}
                  type="button"
                  className={gender === value ? "chip is-active" : "chip"}
                  aria-pressed={gender === value}
                  onClick={() => setGender(value)}
                >
                  {t(`drama:cast.create.gender.${value}`)}
                </button>
              ))}
            </div>
          )}
          <label className="cast-field">
            <span>{t("drama:cast.create.ageLabel")}</span>
            <select value={age} onChange={(event) => setAge(event.target.value)}>
              {ages.map((value) => (
                <option key={value} value={value}>
                  {t(`drama:cast.age.${value}`)}
                </option>
              ))}
            </select>
          </label>
          <label className="cast-field">
            <span>{t("drama:cast.create.descLabel")}</span>
            <textarea
              value={description}
              maxLength={600}
              placeholder={t(
                pet
                  ? "drama:cast.create.descPlaceholderPet"
                  : "drama:cast.create.descPlaceholderHuman",
              )}
              onChange={(event) => setDescription(event.target.value)}
            />
          </label>
          <ul className="cast-photos">
            {photos.map((photo, index) => (
              <li key={photo.url}>
                {httpsUrl(photo.url) && (
                  <img src={httpsUrl(photo.url) ?? ""} alt={photo.fileName} />
                )}
                <IconButton
                  icon="x"
                  label={t("drama:cast.create.removePhoto")}
                  disabled={busy !== ""}
                  onClick={() => references.remove(index)}
                />
              </li>
            ))}
            {!references.full && (
              <li>
                <Button icon="plus" disabled={busy !== ""} onClick={() => setConsentOpen(true)}>
                  {busy === "photo"
                    ? t("drama:cast.create.uploadingProgress", {
                        current: photos.length + 1,
                        total: maxReferencePhotos,
                      })
                    : t("drama:cast.create.photoCta")}
                </Button>
              </li>
            )}
          </ul>
        </>
      )}
      {existing && existing.imageStatus === "done" && (
        <StyleManager
          character={existing}
          tier={tier}
          styles={offeredStyles}
          restylePrice={restylePrice}
          busy={busy}
          run={action.run}
          onFailure={fail}
          onRedrawn={(character) => {
            onTargetChange(character);
            return onChanged();
          }}
          onRestyled={onChanged}
          setError={setError}
        />
      )}
      {error && (
        <p className="cast-editor-error" role="alert">
          {error}
        </p>
      )}
      <footer className="cast-editor-actions">
        {existing && (
          <Button icon="trash" disabled={busy !== ""} onClick={() => setAskingDelete(true)}>
            {t("drama:cast.edit.delete")}
          </Button>
        )}
        <Button
          variant="primary"
          disabled={busy !== "" || !name.trim()}
          busy={busy === "save"}
          busyLabel={t("drama:common.generating")}
          onClick={() => void save()}
        >
          {existing
            ? t("drama:cast.edit.save")
            : photos.length > 0
              ? t("drama:cast.create.submitPersona")
              : t("drama:cast.create.submitManual")}
        </Button>
      </footer>
      <Dialog
        open={consentOpen}
        onClose={() => setConsentOpen(false)}
        layer="consent"
        className="modal-dialog cast-consent"
        title={t(pet ? "drama:cast.create.petGuide.title" : "drama:cast.create.photoGuide.title")}
      >
        <div className="cast-consent-body">
          <p>
            {t(
              pet
                ? "drama:cast.create.petPhotoNote"
                : "drama:cast.create.photoGuide.realisticLimit",
            )}
          </p>
          <p>{t("drama:cast.consent.text")}</p>
        </div>
        <footer className="cast-consent-actions">
          <Button onClick={() => setConsentOpen(false)}>{t("drama:common.cancel")}</Button>
          <Button variant="primary" onClick={() => void addPhoto()}>
            {t("drama:clip.photoConsentAgree")}
          </Button>
        </footer>
      </Dialog>
      {askingDelete && existing && (
        <div className="cast-layer" role="alertdialog" aria-label={t("drama:cast.delete.title")}>
          <h3>{t("drama:cast.delete.title")}</h3>
          <p>{t("drama:cast.delete.body", { name: existing.name })}</p>
          <Button disabled={busy !== ""} onClick={() => setAskingDelete(false)}>
            {t("drama:common.cancel")}
          </Button>
          <Button variant="primary" disabled={busy !== ""} onClick={() => void remove()}>
            {t("drama:common.delete")}
          </Button>
        </div>
      )}
    </Dialog>
  );
}
