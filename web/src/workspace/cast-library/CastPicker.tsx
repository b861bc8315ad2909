import { useState } from "react";
import { useTranslation } from "react-i18next";
import { errorMessageKey, getCastGenerated, postCastPromote, refusalLine } from "../../api";
import {
  Button,
  Dialog,
  httpsUrl,
  useRestartBlocker,
  useServiceMutation,
  useServiceRead,
  useShellSession,
} from "../../ui";

export interface CastPickerProps {
  full: boolean;
  onClose: () => void;
  onCreateNew: () => void;
  /** The cast's re-read: the promotion counts as running until it is over. */
  onAdded: () => Promise<void>;
}

/** Characters the service drew inside the user's stories, to be taken into the cast. */
export function CastPicker({ full, onClose, onCreateNew, onAdded }: CastPickerProps) {
  const { t } = useTranslation();
  const session = useShellSession();
  const generated = useServiceRead(["castGenerated"], getCastGenerated);
  const [added, setAdded] = useState<number[]>([]);
  const [error, setError] = useState("");
  const entries = (generated.data ?? []).filter((entry) => !added.includes(entry.id));
  const promotion = useServiceMutation(["cast-promote"], postCastPromote, {
    then: (_value, id) => {
      setAdded((current) => [...current, id]);
      return onAdded();
    },
  });
  const busyId = promotion.running?.[0] ?? null;
  useRestartBlocker(promotion.busy);

  const promote = async (id: number) => {
    if (full) return;
    setError("");
    const outcome = await promotion.run(id);
    if (outcome.status !== "failed") return;
    const line = refusalLine(outcome.error, "drama:cast.pick.failed");
    setError("text" in line ? line.text : t(line.key, line.values));
    session.onError(outcome.error);
  };

  const loadError = generated.error
    ? t(errorMessageKey(generated.error, "drama:cast.pick.errorBody").key)
    : "";
  return (
    <Dialog
      open
      onClose={() => busyId === null && onClose()}
      closeOnBackdrop={busyId === null}
      layer="cast-editor"
      className="modal-dialog cast-picker"
      title={t("drama:cast.entry.fromGenerated")}
    >
      {generated.loading && !generated.data ? (
        <p>{t("drama:common.generating")}</p>
      ) : entries.length === 0 && !loadError ? (
        <p>
          <Button onClick={onCreateNew}>{t("drama:cast.entry.createNew")}</Button>
        </p>
      ) : (
        <ul className="cast-picker-list">
          {entries.map((entry) => {
            const image = httpsUrl(entry.imageUrl);
            return (
              <li key={entry.id}>
                {image && <img src={image} alt="" />}
                <span className="cast-card-name">{entry.name}</span>
                <span className="cast-card-meta">
                  {t(entry.age ? `drama:cast.age.${entry.age}` : "drama:cast.create.kind.human")}
                </span>
                {entry.description && <span className="cast-card-desc">{entry.description}</span>}
                <Button
                  icon="plus"
                  disabled={busyId !== null || full}
                  busy={busyId === entry.id}
                  busyLabel={t("drama:common.generating")}
                  onClick={() => void promote(entry.id)}
                  aria-label={t("drama:cast.pick.add", { name: entry.name })}
                >
                  {t("drama:cast.pick.add", { name: entry.name })}
                </Button>
              </li>
            );
          })}
        </ul>
      )}
      {(error || loadError) && (
        <p className="cast-editor-error" role="alert">
          {error || loadError}
        </p>
      )}
    </Dialog>
  );
}
