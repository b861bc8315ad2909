import { useEffect, useId, useRef, useState, type RefObject } from "react";
import { useTranslation } from "react-i18next";
import { getProjectNextSuggestions, postProjectNext } from "../../api";
import type { WorkspaceProject } from "../../api/models";
import { useDisplayFormat } from "../../i18n";
import { Button, Dialog, ProjectCover, useFailureText, useServiceMutation } from "../../ui";
import {
  episodeEstimate,
  episodeLengths,
  type EpisodeLength,
  type EpisodePrices,
} from "./estimate";
import "./add-episode.css";

export interface Suggestion {
  label: string;
  hint: string;
}

export interface AddEpisodeDialogProps extends EpisodePrices {
  open: boolean;
  project: WorkspaceProject | null;
  onAdded: (episodeId: number) => Promise<void>;
  onClose: () => void;
  onError: (error: unknown) => void;
  onRequireAIConsent: () => Promise<boolean>;
}

const DIRECTION_LIMIT = 200;

function suggestionsOf(list: unknown[]): Suggestion[] {
  return list.flatMap((item) => {
    const { label, hint } = (item ?? {}) as { label?: unknown; hint?: unknown };
    const text = (value: unknown) => (typeof value === "string" ? value.trim() : "");
    return text(label) || text(hint) ? [{ label: text(label), hint: text(hint) }] : [];
  });
}

/** One more episode of a cloud project: a line of direction, a length, how far to go, a price. */
export function AddEpisodeDialog(props: AddEpisodeDialogProps) {
  const { open, project, onClose } = props;
  const { t } = useTranslation();
  const direction = useRef<HTMLTextAreaElement>(null);
  const submitting = useRef(false);
  return (
    <Dialog
      open={open && project !== null}
      onClose={() => {
        if (!submitting.current) onClose();
      }}
      title={t("drama:addEpisode.title")}
      kicker={t("drama:addEpisode.continueTitle")}
      layer="work-sheet"
      className="modal-dialog add-episode-dialog"
      initialFocus={direction}
    >
      {project && (
        <AddEpisodeForm
          key={project.id}
          {...props}
          project={project}
          direction={direction}
          onSubmitting={(value) => {
            submitting.current = value;
          }}
        />
      )}
    </Dialog>
  );
}

function AddEpisodeForm({
  project,
  direction,
  onSubmitting,
  ...props
}: AddEpisodeDialogProps & {
  project: WorkspaceProject;
  direction: RefObject<HTMLTextAreaElement | null>;
  onSubmitting: (value: boolean) => void;
}) {
  const { t } = useTranslation();
  const { counter } = useDisplayFormat();
  const directionLabelId = useId();
  const directionCountId = useId();
  const [text, setText] = useState("");
  const [length, setLength] = useState<EpisodeLength>("flash");
  const [film, setFilm] = useState(false);
  const [suggestions, setSuggestions] = useState<Suggestion[]>([]);
  const [asked, setAsked] = useState(false);
  const [error, setError] = useState("");
  const failureText = useFailureText();
  const remoteId = project.remoteId;
  const suggest = useServiceMutation(["next-suggestions", remoteId ?? 0], (refresh: boolean) =>
    getProjectNextSuggestions(remoteId as number, refresh),
  );
  // The project re-read and the close are part of the submission: Confirm stays off until both.
  const submit = useServiceMutation(["next-episode", remoteId ?? 0], postProjectNext, {
    then: async ({ episodeId }) => {
      await props.onAdded(episodeId).catch(() => undefined);
      props.onClose();
    },
  });
  useEffect(() => onSubmitting(submit.busy), [submit.busy, onSubmitting]);

  const estimate = episodeEstimate(length, props);
  const total = film ? estimate.film : estimate.boards;
  const fail = (failure: unknown) => {
    props.onError(failure);
    setError(failureText(failure, "drama:common.netRetry") ?? "");
  };

  const askSuggestions = async () => {
    if (remoteId == null) return;
    setError("");
    const outcome = await suggest.run(asked);
    if (outcome.status === "done") {
      setAsked(true);
      setSuggestions(suggestionsOf(outcome.value.suggestions));
    } else if (outcome.status === "failed") fail(outcome.error);
  };

  const confirm = async () => {
    if (remoteId == null || total === null || text.trim() === "") return;
    if (!(await props.onRequireAIConsent())) return;
    setError("");
    const outcome = await submit.run(remoteId, {
      customChoice: text.trim(),
      episodeLength: length,
      genMedia: film,
    });
    if (outcome.status === "failed") fail(outcome.error);
  };

  const busy = submit.busy;
  const totalText = (value: number | null) =>
    value === null
      ? t("drama:common.generating")
      : t("drama:addEpisode.estTotal", { count: value });
  const note =
    film && estimate.film !== null && estimate.boards !== null
      ? t("drama:addEpisode.depthBoardsNote", { count: estimate.film - estimate.boards })
      : t("production.serverQuote");
  const confirmLabel = film ? t("drama:addEpisode.confirm") : t("drama:addEpisode.confirmBoards");

  return (
    <div className="add-episode-body">
      <div className="add-episode-project">
        <ProjectCover project={project} className="add-episode-cover" />
        <div>
          <strong>{project.title}</strong>
          <p>{t("drama:addEpisode.continueDesc")}</p>
          <p className="add-episode-count">
            {t("library.episodes", { count: project.episodes.length })}
          </p>
        </div>
      </div>
      <label className="field">
        <span id={directionLabelId} className="field-label">
          {t("drama:addEpisode.directionLabel")}
        </span>
        <textarea
          ref={direction}
          aria-labelledby={directionLabelId}
          aria-describedby={directionCountId}
          rows={3}
          value={text}
          maxLength={DIRECTION_LIMIT}
          placeholder={t("drama:addEpisode.directionPlaceholderGeneric")}
          disabled={busy}
          onChange={(event) => setText(event.target.value)}
        />
        <span id={directionCountId} className="field-hint">
          {counter(text.length, DIRECTION_LIMIT)}
        </span>
      </label>
      <div className="add-episode-suggestions">
        <span className="field-label">{t("drama:addEpisode.suggestLabel")}</span>
        <Button
          onClick={() => void askSuggestions()}
          busy={suggest.busy}
          disabled={busy}
          busyLabel={t("drama:addEpisode.suggestLoading")}
        >
          {t("drama:addEpisode.suggestCta")}
        </Button>
        {suggestions.length > 0 && (
          <ul className="add-episode-suggestion-list">
            {suggestions.map((suggestion, index) => (
              <li key={`${index}-${suggestion.label}`}>
                <button
                  type="button"
                  className="add-episode-suggestion-card"
                  disabled={busy}
                  onClick={() =>
                    setText((suggestion.hint || suggestion.label).slice(0, DIRECTION_LIMIT))
                  }
                >
                  <strong>{suggestion.label}</strong>
                  <span>{suggestion.hint}</span>
                </button>
              </li>
            ))}
          </ul>
        )}
      </div>
      <fieldset className="choice-group" disabled={busy}>
        <legend className="field-label">{t("drama:addEpisode.lengthLabel")}</legend>
        {episodeLengths.map((entry) => (
          <button
            key={entry.key}
            type="button"
            className={entry.key === length ? "chip is-active" : "chip"}
            aria-pressed={entry.key === length}
            onClick={() => setLength(entry.key)}
          >
            {t(entry.labelKey)}
          </button>
        ))}
      </fieldset>
      <fieldset className="choice-group" disabled={busy}>
        <legend className="field-label">{t("drama:addEpisode.depthLabel")}</legend>
        <button
          type="button"
          className={!film ? "choice-card is-active" : "choice-card"}
          aria-pressed={!film}
          onClick={() => setFilm(false)}
        >
          <strong>{t("drama:addEpisode.depthBoards")}</strong>
          <span>{totalText(estimate.boards)}</span>
        </button>
        <button
          type="button"
          className={film ? "choice-card is-active" : "choice-card"}
          aria-pressed={film}
          disabled={estimate.film === null}
          onClick={() => setFilm(true)}
        >
          <strong>{t("drama:addEpisode.depthFilm")}</strong>
          <span>{totalText(estimate.film)}</span>
        </button>
      </fieldset>
      {error && (
        <p className="form-error" role="alert">
          {error}
        </p>
      )}
      <footer className="modal-footer">
        <p className="add-episode-note">{note}</p>
        <Button
          variant="primary"
          disabled={text.trim() === "" || total === null}
          busy={busy}
          busyLabel={t("drama:common.generating")}
          onClick={() => void confirm()}
        >
          {total === null ? confirmLabel : `${confirmLabel} · ${totalText(total)}`}
        </Button>
      </footer>
    </div>
  );
}
