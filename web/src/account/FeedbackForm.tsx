import { useState } from "react";
import { useTranslation } from "react-i18next";
import { uploadFeedbackScreenshot } from "../api";
import type { FeedbackType } from "../api/types";
import { useDisplayFormat } from "../i18n";
import { httpsUrl, Icon, useServiceMutation } from "../ui";
import { useAccountCentre, useUnsaved } from "./accountCentreState";
import {
  addImage,
  defaultFeedbackType,
  feedbackDraftError,
  feedbackTypes,
  maxScreenshots,
} from "./feedback";

export interface UploadedImage {
  fileName: string;
  url: string;
}

/** Picks one image with the native picker and uploads it; null when the picker was cancelled. */
export function pickScreenshot(): Promise<UploadedImage | null> {
  return uploadFeedbackScreenshot();
}

/**
 * The new ticket's form state; the contact and type last submitted count as nothing typed. Until
 * the user types a contact it follows the profile's e-mail, which may arrive after Help opened.
 */
export function useFeedbackDraft(profileEmail: string) {
  const [type, setType] = useState<FeedbackType>(defaultFeedbackType);
  const [title, setTitle] = useState("");
  const [description, setDescription] = useState("");
  const [screenshots, setScreenshots] = useState<UploadedImage[]>([]);
  const [typedContact, setContact] = useState<string | null>(null);
  const contact = typedContact ?? profileEmail;
  const [last, setLast] = useState<{ contact: string | null; type: FeedbackType }>({
    contact: null,
    type: defaultFeedbackType,
  });
  // One screenshot at a time, refused at once: a second press while one uploads sends nothing.
  const upload = useServiceMutation("feedback-screenshot", (work: () => Promise<void>) => work());
  const uploading = upload.busy;

  const unsaved =
    title !== "" ||
    description !== "" ||
    screenshots.length > 0 ||
    contact !== (last.contact ?? profileEmail) ||
    type !== last.type ||
    uploading;
  useUnsaved("feedback", unsaved);

  return {
    type,
    setType,
    title,
    setTitle,
    description,
    setDescription,
    screenshots,
    setScreenshots,
    contact,
    setContact,
    uploading,
    upload: upload.run,
    problem: () => feedbackDraftError({ title, description }),
    fields: () => ({
      contact,
      description,
      screenshotUrls: screenshots.map((shot) => shot.url),
      title,
      type,
    }),
    submitted: (sentType: FeedbackType) => {
      setTitle("");
      setDescription("");
      setScreenshots([]);
      setLast({ contact: typedContact, type: sentType });
    },
  };
}

export type FeedbackDraft = ReturnType<typeof useFeedbackDraft>;

export function FeedbackForm({ draft, onSubmit }: { draft: FeedbackDraft; onSubmit: () => void }) {
  const { t } = useTranslation(["desktop", "common", "feedback", "drama"]);
  const centre = useAccountCentre();

  const addScreenshot = async () => {
    if (draft.uploading || draft.screenshots.length >= maxScreenshots) return;
    centre.setError("");
    await draft.upload(async () => {
      try {
        const shot = await pickScreenshot();
        if (shot && centre.isOpen()) {
          draft.setScreenshots((list) => addImage(list, shot, maxScreenshots));
        }
      } catch (failure) {
        centre.fail(failure, t("common:profile.errorSelectingImage"));
      }
    });
  };

  return (
    <form
      className="account-feedback-form"
      onSubmit={(event) => {
        event.preventDefault();
        onSubmit();
      }}
    >
      <p className="section-kicker">{t("feedback:myFeedback")}</p>
      <h3>{t("feedback:submitFeedback")}</h3>
      <div
        className="account-feedback-types"
        role="group"
        aria-label={t("feedback:submitFeedback")}
      >
        {feedbackTypes.map((type) => (
          <button
            key={type}
            type="button"
            className={
              draft.type === type ? "account-feedback-type is-active" : "account-feedback-type"
            }
            aria-pressed={draft.type === type}
            onClick={() => draft.setType(type)}
          >
            <strong>{t(`feedback:types.${type}`)}</strong>
            <small>{t(`feedback:typeDescriptions.${type}`)}</small>
          </button>
        ))}
      </div>
      <label className="account-field">
        {t("feedback:feedbackTitle")}
        <input
          value={draft.title}
          maxLength={255}
          placeholder={t("feedback:titlePlaceholder")}
          onChange={(event) => draft.setTitle(event.target.value)}
        />
      </label>
      <label className="account-field">
        {t("feedback:feedbackDescription")}
        <textarea
          value={draft.description}
          rows={4}
          placeholder={t("feedback:descriptionPlaceholder")}
          onChange={(event) => draft.setDescription(event.target.value)}
        />
      </label>
      <div className="account-field">
        <span>{t("feedback:uploadImages")}</span>
        <small>{t("feedback:uploadImagesTip", { count: maxScreenshots, maxSize: 5 })}</small>
        <ImageStrip
          images={draft.screenshots}
          limit={maxScreenshots}
          disabled={draft.uploading || centre.busy}
          addLabel={t("feedback:uploadImages")}
          onAdd={() => void addScreenshot()}
          onRemove={(index) => draft.setScreenshots((list) => list.filter((_, i) => i !== index))}
        />
      </div>
      <label className="account-field">
        {t("feedback:contact")}
        <input
          type="email"
          value={draft.contact}
          placeholder={t("feedback:contactPlaceholder")}
          onChange={(event) => draft.setContact(event.target.value)}
        />
      </label>
      <button type="submit" className="primary-button" disabled={centre.busy}>
        {t("feedback:submitFeedback")}
        <Icon name="arrow-right" size={15} />
      </button>
    </form>
  );
}

export interface ImageStripProps {
  images: readonly UploadedImage[];
  limit: number;
  disabled: boolean;
  addLabel: string;
  onAdd: () => void;
  onRemove: (index: number) => void;
}

/** Uploaded pictures with remove buttons, and an add button while there is room. */
export function ImageStrip({
  images,
  limit,
  disabled,
  addLabel,
  onAdd,
  onRemove,
}: ImageStripProps) {
  const { t } = useTranslation(["drama"]);
  const { counter } = useDisplayFormat();
  return (
    <div className="account-image-strip">
      {images.map((image, index) => {
        const url = httpsUrl(image.url);
        return (
          <span className="account-image-thumb" key={`${image.url}-${index}`}>
            {url ? <img src={url} alt={image.fileName} /> : <Icon name="image" size={18} />}
            <button
              type="button"
              className="icon-button"
              aria-label={t("drama:common.delete")}
              disabled={disabled}
              onClick={() => onRemove(index)}
            >
              <Icon name="x" size={12} />
            </button>
          </span>
        );
      })}
      {images.length < limit && (
        <button
          type="button"
          className="account-image-add"
          aria-label={`${addLabel} ${images.length}/${limit}`}
          disabled={disabled}
          onClick={onAdd}
        >
          <Icon name="plus" size={16} />
          {counter(images.length, limit)}
        </button>
      )}
    </div>
  );
}
