import type { FormEvent, KeyboardEvent } from "react";
import { useTranslation } from "react-i18next";
import { Button, Field } from "../../ui";
import { nameLimit, styleNoteLimit } from "./rules";
import type { CollectionLibraryState } from "./useCollectionLibrary";

/** Creates a collection or renames one and changes its style note. */
export function CollectionEditor({ state }: { state: CollectionLibraryState }) {
  const { t } = useTranslation();
  const creating = state.editor === "create";
  const submit = (event: FormEvent) => {
    event.preventDefault();
    void state.save();
  };
  const cancelOnEscape = (event: KeyboardEvent) => {
    if (event.key !== "Escape" || event.nativeEvent.isComposing) return;
    event.preventDefault();
    state.closeEditor();
  };
  return (
    <form
      className="collection-editor"
      aria-label={t(creating ? "drama:clipCollections.picker.createNew" : "common:normal.edit")}
      onSubmit={submit}
      onKeyDown={cancelOnEscape}
    >
      <Field label={t("drama:clipCollections.form.nameLabel")}>
        {(control) => (
          <input
            {...control}
            value={state.name}
            maxLength={nameLimit}
            placeholder={t("drama:clipCollections.form.namePlaceholder")}
            autoFocus
            onChange={(event) => state.setName(event.target.value)}
          />
        )}
      </Field>
      <Field
        label={t("drama:clipCollections.form.styleLabel")}
        hint={t("drama:clipCollections.form.styleHint")}
      >
        {(control) => (
          <input
            {...control}
            value={state.styleNote}
            maxLength={styleNoteLimit}
            placeholder={t("drama:clipCollections.form.stylePlaceholder")}
            onChange={(event) => state.setStyleNote(event.target.value)}
          />
        )}
      </Field>
      <div className="collection-editor-actions">
        <Button onClick={state.closeEditor}>{t("drama:common.cancel")}</Button>
        <Button
          type="submit"
          variant="primary"
          disabled={!state.canSubmit}
          busy={state.action === "save"}
        >
          {t(
            creating
              ? "drama:clipCollections.form.createBtn"
              : "drama:clipCollections.form.saveBtn",
          )}
        </Button>
      </div>
    </form>
  );
}
