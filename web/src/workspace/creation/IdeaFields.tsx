import type { RefObject } from "react";
import { formatCounter } from "../../i18n";
import { Icon } from "../../ui";
import { ChipGroup, RadioChip } from "./ChipChoice";
import { DocumentPanel } from "./DocumentPanel";
import { charCount, ideaLimit, notesTooLong, offersFormatChoice } from "./formModel";
import { sources, storySparks, structures } from "./options";
import type { CreationFormModel } from "./useCreationForm";

interface IdeaFieldsProps {
  form: CreationFormModel;
  ideaRef: RefObject<HTMLTextAreaElement | null>;
}

/** The director face's story: where it comes from, the idea or notes, and its structure. */
export function IdeaFields({ form, ideaRef }: IdeaFieldsProps) {
  const { t, state } = form;
  const novel = state.source === "novel";
  return (
    <>
      <ChipGroup label={t("drama:create.sourceLabel")}>
        {sources.map((source) => (
          <RadioChip
            key={source.value}
            checked={state.source === source.value}
            onChoose={() => form.chooseSource(source.value)}
          >
            <Icon name={source.icon} size={15} />
            {t(source.labelKey)}
          </RadioChip>
        ))}
      </ChipGroup>
      {novel && <DocumentPanel form={form} />}
      <IdeaField form={form} ideaRef={ideaRef} />
      {!novel && (
        <div className="chip-row" aria-label={t("drama:create.sparksLabel")} role="group">
          <span className="creation-label">{t("drama:create.sparksLabel")}</span>
          {storySparks.map((spark) => (
            <button
              key={spark}
              type="button"
              className="chip is-small"
              onClick={() => form.applySpark(t(`drama:create.sparkPrompts.${spark}`))}
            >
              {t(`drama:create.sparks.${spark}`)}
            </button>
          ))}
        </div>
      )}
      {offersFormatChoice(state) && (
        <ChipGroup label={t("drama:create.formatHintLead")}>
          {(["standalone", "serial"] as const).map((format) => (
            <RadioChip
              key={format}
              checked={state.selectedFormat === format}
              onChoose={() => form.update({ selectedFormat: format })}
            >
              {t(
                format === "serial" ? "drama:create.formatSerial" : "drama:create.formatStandalone",
              )}
            </RadioChip>
          ))}
        </ChipGroup>
      )}
      {!novel && (
        <ChipGroup label={t("drama:create.structureLabel")}>
          {structures.map((structure) => (
            <RadioChip
              key={structure.value}
              checked={state.structure === structure.value}
              onChoose={() =>
                form.update(
                  structure.value === "oneshot"
                    ? { structure: "oneshot", useCast: false }
                    : { structure: "interactive" },
                )
              }
            >
              {t(structure.labelKey)}
            </RadioChip>
          ))}
        </ChipGroup>
      )}
    </>
  );
}

/** The idea (or the adaptation notes) with its counter, limit and the Enhance button. */
export function IdeaField({ form, ideaRef }: IdeaFieldsProps) {
  const { t, state } = form;
  const novel = state.source === "novel";
  const tooLong = notesTooLong(state);
  const count = charCount(state.idea);
  const canPolish =
    form.connected && !form.busy.polishing && Array.from(state.idea.trim()).length >= 4;
  const label = novel
    ? t("drama:create.notesLabel")
    : form.guided
      ? t("drama:firstShot.sceneTitle")
      : t("drama:create.ideaLabel");
  const placeholder = novel
    ? t("drama:create.notesPlaceholder")
    : form.guided
      ? state.genre
        ? t(`drama:genre.items.${state.genre}.placeholder`)
        : t("drama:create.ideaPlaceholder")
      : t("drama:create.ideaPlaceholder");
  return (
    <div className="creation-idea">
      <label className="creation-label" htmlFor="creation-idea">
        {label}
      </label>
      <textarea
        id="creation-idea"
        ref={ideaRef}
        className="creation-textarea"
        rows={form.guided ? 3 : 5}
        value={state.idea}
        placeholder={placeholder}
        aria-invalid={tooLong || undefined}
        aria-describedby="creation-idea-line"
        onChange={(event) => form.typeIdea(event.target.value)}
      />
      <div className="creation-idea-tools">
        {novel ? (
          <p
            id="creation-idea-line"
            className={tooLong ? "creation-alert" : "creation-help"}
            role={tooLong ? "alert" : undefined}
          >
            {tooLong
              ? t("desktop:novelImport.requirementsTooLong", { count: ideaLimit })
              : t("desktop:novelImport.requirementsHelp", { count: ideaLimit })}
          </p>
        ) : (
          <p id="creation-idea-line" className="creation-notice" role="status">
            {form.notice}
          </p>
        )}
        <span className={tooLong ? "creation-counter is-over" : "creation-counter"}>
          {formatCounter(count, ideaLimit, form.locale)}
        </span>
      </div>
      {!novel && (
        <div className="action-row">
          <button
            type="button"
            className="secondary-button"
            disabled={!canPolish}
            onClick={() => void form.polish()}
          >
            <Icon name="spark" size={15} />
            {t("drama:clip.polish")}
            <span className="creation-free">{t("drama:clip.polishFree")}</span>
          </button>
          {form.canRestore && (
            <button type="button" className="secondary-button" onClick={form.restoreIdea}>
              {t("drama:create.restoreIdea")}
            </button>
          )}
        </div>
      )}
    </div>
  );
}
