import { useId } from "react";
import { useTranslation } from "react-i18next";
import { useDisplayFormat } from "../../i18n";
import { Button, Dialog } from "../../ui";
import { ENDING_LIMIT, type ConfirmSettings } from "./outlineEdits";

export interface ConfirmPanelProps {
  shortFilm: boolean;
  episodeCount: number;
  price: number | null;
  ending: ConfirmSettings;
  onEndingChange: (ending: ConfirmSettings) => void;
  busy: boolean;
  confirming: boolean;
  confirmOpen: boolean;
  error: string;
  onOpenConfirm: () => void;
  onCloseConfirm: () => void;
  onConfirm: () => void;
}

/** The ending choice (short films), the script price and the confirmation that starts writing. */
export function ConfirmPanel(props: ConfirmPanelProps) {
  const { t } = useTranslation();
  const priceHeadingId = useId();
  const { counter } = useDisplayFormat();
  const { ending, price, busy } = props;
  const priceText =
    price === null
      ? t("showcase:cast.priceUnavailable")
      : t("drama:common.creditsCount", { count: price });
  return (
    <>
      {props.shortFilm && (
        <fieldset className="outline-panel outline-ending" disabled={busy}>
          <legend>{t("drama:outline.writeEndingTitle")}</legend>
          <div className="outline-ending-choices">
            {(["ai", "mine"] as const).map((choice) => (
              <label
                key={choice}
                className={ending.endingChoice === choice ? "chip is-active" : "chip"}
              >
                <input
                  type="radio"
                  name="outline-ending"
                  checked={ending.endingChoice === choice}
                  onChange={() => props.onEndingChange({ ...ending, endingChoice: choice })}
                />
                {choice === "ai"
                  ? t("drama:outline.endingAiDecides")
                  : t("drama:outline.endingMine")}
              </label>
            ))}
          </div>
          {ending.endingChoice === "mine" && (
            <label className="outline-ending-text">
              <textarea
                aria-label={t("drama:outline.writeEndingTitle")}
                value={ending.endingText}
                maxLength={ENDING_LIMIT}
                rows={3}
                onChange={(event) =>
                  props.onEndingChange({ ...ending, endingText: event.target.value })
                }
              />
              <span className="field-hint">
                {counter(ending.endingText.length, ENDING_LIMIT)} · {t("drama:outline.endingHint")}
              </span>
            </label>
          )}
        </fieldset>
      )}
      <section className="outline-panel outline-price" aria-labelledby={priceHeadingId}>
        <h3 id={priceHeadingId}>{t("drama:outline.scriptCostTitle")}</h3>
        <p>{t("drama:outline.scriptCostDetail", { count: props.episodeCount })}</p>
        <p className="outline-price-amount">{priceText}</p>
        <p className="outline-panel-hint">{t("drama:outline.mediaLaterDetail", { boards: "—" })}</p>
      </section>
      {props.error && (
        <p className="form-error" role="alert">
          {props.error}
        </p>
      )}
      <Button
        variant="primary"
        className="outline-confirm"
        disabled={busy || price === null || props.episodeCount === 0}
        onClick={props.onOpenConfirm}
      >
        {t("drama:casting.confirmCta")}
      </Button>
      <Dialog
        open={props.confirmOpen}
        onClose={() => {
          if (!props.confirming) props.onCloseConfirm();
        }}
        title={t("drama:outline.scriptCostTitle")}
        layer="shot-editor"
        className="modal-dialog outline-confirm-dialog"
        closeOnBackdrop={!props.confirming}
      >
        <div className="outline-confirm-body">
          <p>{t("drama:outline.confirmScriptHint")}</p>
          <p className="outline-price-amount">{priceText}</p>
          <p className="outline-panel-hint">{t("drama:outline.mediaStopAnytime")}</p>
        </div>
        <footer className="modal-footer">
          <Button onClick={props.onCloseConfirm} disabled={props.confirming}>
            {t("drama:common.cancel")}
          </Button>
          <Button
            variant="primary"
            onClick={props.onConfirm}
            busy={props.confirming}
            busyLabel={t("drama:common.generating")}
          >
            {t("drama:common.confirm")}
          </Button>
        </footer>
      </Dialog>
    </>
  );
}
