import { forwardRef } from "react";
import { useDisplayFormat } from "../../i18n";
import { Icon } from "../../ui";
import { promptLimit, promptWarningFrom } from "./clipRules";
import { QuickClipTemplateCards } from "./TemplateCards";
import type { ClipForm } from "./useClipForm";

/** What happens: the prompt with its templates, assistance and reference photo. */
export const PromptStep = forwardRef<HTMLTextAreaElement, { form: ClipForm }>(function PromptStep(
  { form },
  promptRef,
) {
  const { t, prompt, busy, untouched, character, lastEnhancement, reference, picked } = form;
  const { counter } = useDisplayFormat();
  const shortPrompt = prompt.trim().length < 4;
  const repolish =
    character !== null &&
    !untouched &&
    lastEnhancement !== null &&
    lastEnhancement.characterId !== character.id &&
    prompt === lastEnhancement.text;
  return (
    <section className={form.nudge === "prompt" ? "clip-step is-nudged" : "clip-step"}>
      <h3 className="clip-step-title">{t("drama:clip.promptStep")}</h3>
      <QuickClipTemplateCards
        templates={form.recommendations}
        untouchedId={untouched && picked ? picked.id : null}
        titleOf={form.titleOf}
        onUse={form.pickTemplate}
        onPreview={(url, title) => form.host.openDialog("videoPreview", { url, title })}
      />
      <textarea
        ref={promptRef}
        className="clip-prompt"
        value={prompt}
        maxLength={promptLimit}
        rows={4}
        aria-label={t("drama:clip.promptStep")}
        placeholder={t("drama:clip.promptPlaceholder")}
        onChange={(event) => form.editPrompt(event.target.value)}
      />
      <div className="clip-prompt-tools">
        <span
          className={
            prompt.length >= promptWarningFrom ? "clip-counter is-warning" : "clip-counter"
          }
        >
          {counter(prompt.length, promptLimit)}
        </span>
        {!untouched && (
          <>
            <button
              type="button"
              className="secondary-button"
              disabled={busy !== "" || shortPrompt}
              aria-busy={busy === "polish" || undefined}
              onClick={() => void form.assist("polish")}
            >
              <Icon name="spark" size={14} />
              {t("drama:clip.polish")}
              <em className="clip-free">{t("drama:clip.polishFree")}</em>
            </button>
            <button
              type="button"
              className="secondary-button"
              disabled={busy !== "" || shortPrompt}
              aria-busy={busy === "organize" || undefined}
              onClick={() => void form.assist("organize")}
            >
              <Icon name="layout" size={14} />
              {t("drama:clip.organize")}
              <em className="clip-free">{t("drama:clip.polishFree")}</em>
            </button>
          </>
        )}
        {form.unassisted !== null && (
          <button
            type="button"
            className="link-button"
            disabled={busy !== ""}
            onClick={() => form.restore()}
          >
            {t("drama:clip.restoreOriginal")}
          </button>
        )}
        {repolish && (
          <button
            type="button"
            className="link-button"
            disabled={busy !== ""}
            onClick={() => void form.assist("polish")}
          >
            {t("drama:clip.repolishHint")}
          </button>
        )}
      </div>
      {form.notice && (
        <p className="clip-notice" role="status">
          {t(form.notice)}
        </p>
      )}
      <div className="clip-reference">
        {reference ? (
          <div className="clip-reference-photo">
            <span className="clip-badge">
              {t(
                reference.kind === "place"
                  ? "drama:clip.kindBadgePlace"
                  : "drama:clip.kindBadgeProp",
              )}
            </span>
            <span className="clip-reference-name">{reference.fileName}</span>
            <button
              type="button"
              className="icon-button"
              aria-label={t("drama:clip.removePhoto")}
              disabled={busy !== ""}
              onClick={() => form.setReference(null)}
            >
              <Icon name="x" size={14} />
            </button>
          </div>
        ) : (
          <div className="clip-reference-actions">
            <button
              type="button"
              className="secondary-button"
              disabled={busy !== ""}
              aria-busy={busy === "upload" || undefined}
              onClick={() => form.askPhoto("prop")}
            >
              <Icon name="image" size={14} />
              {t("drama:clip.addProp")}
            </button>
            <button
              type="button"
              className="secondary-button"
              disabled={busy !== ""}
              onClick={() => form.askPhoto("place")}
            >
              <Icon name="image" size={14} />
              {t("drama:clip.addPlace")}
            </button>
          </div>
        )}
        <p className="clip-hint">
          {t(reference?.kind === "place" ? "drama:clip.placeHint" : "drama:clip.assetHint")}
        </p>
      </div>
    </section>
  );
});
