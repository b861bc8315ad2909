import { useTranslation } from "react-i18next";
import type { DialogueLine } from "../../api";
import { Button, IconButton } from "../../ui";

export interface DialogueEditorProps {
  lines: readonly DialogueLine[];
  disabled: boolean;
  onChange: (lines: DialogueLine[]) => void;
}

/** The shot's dialogue, one speaker and one text per line. */
export function DialogueEditor({ lines, disabled, onChange }: DialogueEditorProps) {
  const { t } = useTranslation();
  const edit = (index: number, patch: Partial<DialogueLine>) =>
    onChange(lines.map((line, i) => (i === index ? { ...line, ...patch } : line)));
  return (
    <fieldset className="shot-editor-dialogue-editor" disabled={disabled}>
      <legend className="field-label">{t("inspector.dialogue")}</legend>
      {lines.map((line, index) => (
        <div key={index} className="shot-editor-dialogue-line">
          <input
            aria-label={`${t("inspector.dialogue")} ${index + 1}`}
            value={line.speaker}
            onChange={(event) => edit(index, { speaker: event.target.value })}
          />
          <input
            aria-label={t("shotEditor.lineText", { n: index + 1 })}
            value={line.text}
            onChange={(event) => edit(index, { text: event.target.value })}
          />
          <IconButton
            icon="x"
            size={14}
            label={t("shotEditor.removeLine", { n: index + 1 })}
            onClick={() => onChange(lines.filter((_, i) => i !== index))}
          />
        </div>
      ))}
      <Button icon="plus" onClick={() => onChange([...lines, { speaker: "", text: "" }])}>
        {t("shotEditor.addLine")}
      </Button>
    </fieldset>
  );
}
