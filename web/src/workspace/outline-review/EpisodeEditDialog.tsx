import { useRef, useState, type RefObject } from "react";
import { useTranslation } from "react-i18next";
import type { OutlineEpisode } from "../../api/types";
import { Button, Dialog, Field, PasteCutLine, usePasteCut } from "../../ui";

export interface EpisodeEditDialogProps {
  episode: OutlineEpisode | null;
  saving: boolean;
  onSave: (title: string, synopsis: string) => void;
  onClose: () => void;
}

/** Edits one outlined episode's title and summary. */
export function EpisodeEditDialog({ episode, saving, onSave, onClose }: EpisodeEditDialogProps) {
  const { t } = useTranslation();
  const titleField = useRef<HTMLInputElement>(null);
  return (
    <Dialog
      open={episode !== null}
      onClose={() => {
        if (!saving) onClose();
      }}
      title={t("drama:outline.editTitle")}
      layer="shot-editor"
      className="modal-dialog outline-edit-dialog"
      initialFocus={titleField}
    >
      {episode && (
        <EpisodeEditForm
          key={episode.episodeNo}
          episode={episode}
          saving={saving}
          onSave={onSave}
          onClose={onClose}
          titleField={titleField}
        />
      )}
    </Dialog>
  );
}

function EpisodeEditForm({
  episode,
  saving,
  onSave,
  onClose,
  titleField,
}: EpisodeEditDialogProps & {
  episode: OutlineEpisode;
  titleField: RefObject<HTMLInputElement | null>;
}) {
  const { t } = useTranslation();
  const [title, setTitle] = useState(episode.title);
  const [synopsis, setSynopsis] = useState(episode.synopsis);
  const ready = title.trim() !== "" && synopsis.trim() !== "";
  const titlePaste = usePasteCut();
  return (
    <form
      className="outline-edit-form"
      onSubmit={(event) => {
        event.preventDefault();
        if (ready && !saving) onSave(title, synopsis);
      }}
    >
      <Field label={t("drama:outline.fieldTitle")}>
        {(control) => (
          <input
            {...control}
            ref={titleField}
            value={title}
            maxLength={100}
            onPaste={titlePaste.onPaste}
            onChange={(event) => setTitle(event.target.value)}
          />
        )}
      </Field>
      <PasteCutLine cut={titlePaste.cut} />
      <Field label={t("drama:outline.fieldSynopsis")}>
        {(control) => (
          <textarea
            {...control}
            rows={6}
            value={synopsis}
            maxLength={2000}
            onChange={(event) => setSynopsis(event.target.value)}
          />
        )}
      </Field>
      <footer className="modal-footer">
        <Button onClick={onClose} disabled={saving}>
          {t("drama:common.cancel")}
        </Button>
        <Button
          type="submit"
          variant="primary"
          disabled={!ready}
          busy={saving}
          busyLabel={t("drama:outline.saving")}
        >
          {t("drama:outline.save")}
        </Button>
      </footer>
    </form>
  );
}
