import { useRef, useState, type RefObject } from "react";
import { useTranslation } from "react-i18next";
import { currentApiLanguage } from "../../i18n";
import { postCast, refusalLine } from "../../api";
import type { CastCharacter } from "../../api/types";
import {
  Button,
  Dialog,
  Icon,
  IconButton,
  httpsUrl,
  maxReferencePhotos,
  useReferencePhotos,
  useServiceMutation,
  type RegistryDialogProps,
  moveByArrows,
  useRadioTabStop,
  useShellSession,
} from "../../ui";
import type { QuickCastArgs } from "./quickCastArgs";
import "./quickCastCreator.css";

const ages = ["teen", "youth", "adult", "mid", "senior"] as const;

type Busy = "" | "photo" | "save";

type Run = (kind: "photo" | "save", work: () => Promise<void>) => Promise<unknown>;

/**
 * A compact dialog that makes a cast character from at least one photo. Every opening (and a new
 * starting photo) starts from empty fields.
 */
export default function QuickCastCreator({
  open,
  onClose,
  args,
}: RegistryDialogProps<QuickCastArgs>) {
  const { t } = useTranslation();
  // One action at a time, refused at once: a second press while one runs sends nothing.
  const action = useServiceMutation(
    "quick-cast-creator",
    (_kind: "photo" | "save", work: () => Promise<void>) => work(),
  );
  const busy: Busy = action.running?.[0] ?? "";
  const [consentOpen, setConsentOpen] = useState(false);
  const nameRef = useRef<HTMLInputElement>(null);
  const close = () => {
    if (busy) return;
    if (consentOpen) setConsentOpen(false);
    else onClose();
  };
  return (
    <Dialog
      open={open}
      onClose={close}
      closeOnBackdrop={!busy}
      layer="cast-editor"
      className="modal-dialog quick-cast-creator"
      kicker={t("drama:clip.subjectTitle")}
      title={t("drama:cast.create.title")}
      description={t("drama:cast.create.photoGuide.title")}
      initialFocus={nameRef}
    >
      <CreatorBody
        key={args?.initialPhoto?.url ?? ""}
        args={args}
        busy={busy}
        run={action.run}
        consentOpen={consentOpen}
        setConsentOpen={setConsentOpen}
        onClose={onClose}
        nameRef={nameRef}
      />
    </Dialog>
  );
}

interface CreatorBodyProps {
  args?: QuickCastArgs;
  busy: Busy;
  run: Run;
  consentOpen: boolean;
  setConsentOpen: (open: boolean) => void;
  onClose: () => void;
  nameRef: RefObject<HTMLInputElement | null>;
}

function CreatorBody({
  args,
  busy,
  run,
  consentOpen,
  setConsentOpen,
  onClose,
  nameRef,
}: CreatorBodyProps) {
  const { t } = useTranslation();
  const session = useShellSession();
  const [name, setName] = useState("");
  const [description, setDescription] = useState("");
  const [kind, setKind] = useState<"human" | "pet">("human");
  const [gender, setGender] = useState<"female" | "male">("female");
  const [age, setAge] = useState<string>("adult");
  const references = useReferencePhotos(args?.initialPhoto ? [args.initialPhoto] : []);
  const photos = references.photos;
  const [error, setError] = useState("");
  const pet = kind === "pet";
  const kinds = useRadioTabStop<HTMLDivElement>();

  const fail = (failure: unknown, fallback: string) => {
    const line = refusalLine(failure, fallback);
    setError("text" in line ? line.text : t(line.key, line.values));
    session.onError(failure);
  };

  const addPhoto = async () => {
    if (busy || references.full) return;
    setConsentOpen(false);
    await run("photo", async () => {
      setError("");
      try {
        await references.pick();
      } catch (failure) {
        fail(failure, "drama:cast.create.photoError");
      }
    });
  };

  const create = async () => {
    if (busy) return;
    const trimmed = name.trim();
    if (!trimmed) {
      setError(t("drama:cast.create.needName"));
      nameRef.current?.focus();
      return;
    }
    if (photos.length === 0) {
      setError(t("drama:cast.create.needPhoto"));
      return;
    }
    if (!(await session.onRequireAIConsent())) return;
    await run("save", async () => {
      setError("");
      try {
        const { character } = await postCast({
          age,
          description: description.trim(),
          gender: pet ? undefined : gender,
          kind,
          lang: currentApiLanguage(),
          name: trimmed,
          referenceImageUrls: photos.map((photo) => photo.url),
        });
        args?.onCreated?.(character as CastCharacter);
        // A second press would make the same character twice: the creator is done.
        onClose();
      } catch (failure) {
        fail(failure, "drama:cast.create.failed");
      }
    });
  };

  if (consentOpen) {
    return (
      <div className="quick-cast-consent" role="group" aria-label={t("drama:cast.consent.text")}>
        <h3>
          {pet ? t("drama:cast.create.petGuide.title") : t("drama:cast.create.photoGuide.title")}
        </h3>
        <p>
          {pet
            ? t("drama:cast.create.petPhotoNote")
            : t("drama:cast.create.photoGuide.realisticLimit")}
        </p>
        <p className="quick-cast-consent-line">{t("drama:cast.consent.text")}</p>
        <div className="quick-cast-actions">
          <Button onClick={() => setConsentOpen(false)}>{t("drama:common.cancel")}</Button>
          <Button variant="primary" onClick={() => void addPhoto()}>
            {t("drama:clip.photoConsentAgree")}
          </Button>
        </div>
      </div>
    );
  }

  return (
    <div className="quick-cast-body">
      <div ref={kinds} className="quick-cast-kinds" role="radiogroup" onKeyDown={moveByArrows}>
        {(["human", "pet"] as const).map((value) => (
          <button
            key={value}
            type="button"
            role="radio"
            aria-checked={kind === value}
            className={kind === value ? "chip is-active" : "chip"}
            disabled={busy !== ""}
            onClick={() => setKind(value)}
          >
            {t(`drama:cast.create.kind.${value}`)}
          </button>
        ))}
      </div>
      <div className="quick-cast-photos">
        {photos.map((photo, index) => {
          const picture = httpsUrl(photo.url);
          return (
            <figure key={`${photo.url}-${index}`} className="quick-cast-photo">
              {picture ? <img src={picture} alt={photo.fileName} /> : <Icon name="image" />}
              <IconButton
                icon="x"
                size={14}
                label={t("drama:cast.create.removePhoto")}
                disabled={busy !== ""}
                onClick={() => references.remove(index)}
              />
            </figure>
          );
        })}
        {!references.full && (
          <button
            type="button"
            className="quick-cast-add"
            disabled={busy !== ""}
            onClick={() => setConsentOpen(true)}
          >
            <Icon name="plus" size={18} />
            {busy === "photo"
              ? t("drama:cast.create.uploadingProgress", {
                  current: photos.length + 1,
                  total: maxReferencePhotos,
                })
              : t("drama:cast.create.photoCta")}
          </button>
        )}
      </div>
      <p className="quick-cast-help">
        {t("drama:cast.create.photoCount", {
          count: photos.length,
          max: maxReferencePhotos,
        })}{" "}
        ·{" "}
        {pet ? t("drama:cast.create.petGuide.quality") : t("drama:cast.create.photoGuide.quality")}
      </p>
      <label className="quick-cast-field">
        <span>{t("drama:cast.create.nameLabel")}</span>
        <input
          ref={nameRef}
          value={name}
          maxLength={64}
          disabled={busy !== ""}
          onChange={(event) => setName(event.target.value)}
        />
      </label>
      <label className="quick-cast-field">
        <span>{t("drama:cast.create.descLabel")}</span>
        <textarea
          rows={3}
          value={description}
          maxLength={600}
          disabled={busy !== ""}
          placeholder={
            pet
              ? t("drama:cast.create.descPlaceholderPet")
              : t("drama:cast.create.descPlaceholderHuman")
          }
          onChange={(event) => setDescription(event.target.value)}
        />
      </label>
      {!pet && (
        <div className="quick-cast-row">
          <label className="quick-cast-field">
            <span>{t("drama:cast.create.genderLabel")}</span>
            <select
              value={gender}
              disabled={busy !== ""}
              onChange={(event) => setGender(event.target.value as "female" | "male")}
            >
              <option value="female">{t("drama:cast.create.gender.female")}</option>
              <option value="male">{t("drama:cast.create.gender.male")}</option>
            </select>
          </label>
          <label className="quick-cast-field">
            <span>{t("drama:cast.create.ageLabel")}</span>
            <select
              value={age}
              disabled={busy !== ""}
              onChange={(event) => setAge(event.target.value)}
            >
              {ages.map((value) => (
                <option key={value} value={value}>
                  {t(`drama:cast.create.ages.${value}`)}
                </option>
              ))}
            </select>
          </label>
        </div>
      )}
      {error && (
        <p className="quick-cast-error" role="alert">
          {error}
        </p>
      )}
      <footer className="quick-cast-footer">
        <span className="quick-cast-help">{t("drama:cast.card.drawingEta")}</span>
        <div className="quick-cast-actions">
          <Button disabled={busy !== ""} onClick={onClose}>
            {t("drama:common.cancel")}
          </Button>
          <Button
            variant="primary"
            busy={busy === "save"}
            disabled={busy === "photo"}
            busyLabel={t("drama:common.generating")}
            onClick={() => void create()}
          >
            {t("drama:cast.create.submitPersona")}
          </Button>
        </div>
      </footer>
    </div>
  );
}
