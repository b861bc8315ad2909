import { useTranslation } from "react-i18next";
import type { ProjectCharacter } from "../../api/models";
import { Button, Field, httpsUrl } from "../../ui";
import {
  ages,
  DESCRIPTION_LIMIT,
  genders,
  isPortraitPending,
  NAME_LIMIT,
  NOTES_LIMIT,
  voiceStyles,
  type CharacterForm,
} from "./characterRules";
import type { CharactersBusy } from "./useProjectCharacters";

export interface CharacterEditorProps {
  character: ProjectCharacter;
  form: CharacterForm;
  onForm: (form: CharacterForm) => void;
  notes: string;
  onNotes: (notes: string) => void;
  busy: CharactersBusy;
  stale: boolean;
  price: number | null;
  onSave: () => void;
  onAskRegenerate: () => void;
  onAskPhoto: () => void;
  onAskDelete: () => void;
}

const genderLabel = (gender: string) =>
  gender === "neutral"
    ? "drama:voicePicker.auto"
    : gender === "female"
      ? "drama:characters.genderFemale"
      : "drama:characters.genderMale";

/** One character's portrait and details. */
export function CharacterEditor(props: CharacterEditorProps) {
  const { character, form, onForm, busy } = props;
  const { t } = useTranslation();
  const pending = isPortraitPending(character);
  const failed = character.imageStatus === "failed" || character.imageStatus === "failed_credits";
  const image = httpsUrl(character.imageUrl);
  const ready = form.name.trim() !== "" && form.description.trim() !== "";
  const set = (change: Partial<CharacterForm>) => onForm({ ...form, ...change });
  return (
    <div className="character-editor">
      <section className="character-portrait">
        <div
          className={pending ? "character-portrait-frame is-loading" : "character-portrait-frame"}
        >
          {image && !pending && <img src={image} alt={character.name} />}
          {pending && <span role="status">{t("drama:characters.generating")}</span>}
          {failed && !pending && <span className="is-error">{t("drama:characters.failed")}</span>}
        </div>
        {props.stale && (
          <div className="character-stale" role="status">
            <strong>{t("drama:cast.edit.portraitStaleTitle")}</strong>
            <p>{t("drama:cast.edit.portraitStaleBody")}</p>
          </div>
        )}
        <Field label={t("drama:characters.notes")}>
          {(control) => (
            <textarea
              {...control}
              rows={2}
              value={props.notes}
              maxLength={NOTES_LIMIT}
              placeholder={t("drama:characters.notesPlaceholder")}
              onChange={(event) => props.onNotes(event.target.value)}
            />
          )}
        </Field>
        <div className="character-portrait-actions">
          <Button disabled={busy !== "" || pending} onClick={props.onAskRegenerate}>
            {t("drama:characters.regenerate")}
          </Button>
          <Button disabled={busy !== "" || pending} onClick={props.onAskPhoto}>
            {t("drama:characters.upload")}
          </Button>
        </div>
        <p className="field-hint">
          {props.price === null
            ? t("showcase:cast.priceUnavailable")
            : t("drama:characters.price", { count: props.price })}
        </p>
      </section>
      <section className="character-fields">
        <Field label={t("drama:characters.fieldName")}>
          {(control) => (
            <input
              {...control}
              value={form.name}
              maxLength={NAME_LIMIT}
              onChange={(e) => set({ name: e.target.value })}
            />
          )}
        </Field>
        <Field label={t("drama:characters.fieldDescription")}>
          {(control) => (
            <textarea
              {...control}
              rows={4}
              value={form.description}
              maxLength={DESCRIPTION_LIMIT}
              onChange={(e) => set({ description: e.target.value })}
            />
          )}
        </Field>
        <div className="character-field-row">
          <Field label={t("drama:characters.fieldGender")}>
            {(control) => (
              <select
                {...control}
                value={form.gender}
                onChange={(e) => set({ gender: e.target.value })}
              >
                {genders.map((gender) => (
                  <option key={gender} value={gender}>
                    {t(genderLabel(gender))}
                  </option>
                ))}
              </select>
            )}
          </Field>
          <Field label={t("drama:characters.fieldAge")}>
            {(control) => (
              <select {...control} value={form.age} onChange={(e) => set({ age: e.target.value })}>
                <option value="">{t("drama:voicePicker.auto")}</option>
                {ages.map((age) => (
                  <option key={age} value={age}>
                    {t(`drama:cast.age.${age}`)}
                  </option>
                ))}
              </select>
            )}
          </Field>
        </div>
        <Field
          label={t("drama:characters.fieldVoice")}
          hint={t("drama:cast.create.voice.disclaimer")}
        >
          {(control) => (
            <select
              {...control}
              value={form.voice}
              onChange={(e) => set({ voice: e.target.value })}
            >
              <option value="">
                {t("drama:voicePicker.auto")} · {t("drama:voicePicker.autoHint")}
              </option>
              {voiceStyles.map((style) => (
                <option key={style} value={`style:${style}`}>
                  {t(`drama:voicePicker.styles.${style}`)}
                </option>
              ))}
            </select>
          )}
        </Field>
        <div className="character-actions">
          <Button className="danger-button" disabled={busy !== ""} onClick={props.onAskDelete}>
            {t("drama:cast.edit.delete")}
          </Button>
          <Button
            variant="primary"
            disabled={!ready || (busy !== "" && busy !== "save")}
            busy={busy === "save"}
            busyLabel={t("drama:outline.saving")}
            onClick={props.onSave}
          >
            {t("drama:cast.edit.save")}
          </Button>
        </div>
      </section>
    </div>
  );
}
