import { clipPriceParts, clipRatios, clipStyles } from "./clipRules";
import type { ClipForm } from "./useClipForm";
import { moveByArrows, useRadioTabStop } from "../../ui";

/** A style's label: the automatic one, or the creation form's style name. */
export function styleLabelKey(style: string): string {
  return style
    ? `drama:create.style${style[0].toUpperCase()}${style.slice(1)}`
    : "drama:clipStyle.auto";
}

/** How long, at which price, and the settings behind it: quality, frame and style. */
export function DurationStep({ form }: { form: ClipForm }) {
  const { t, tierEntry, duration, tier, ratio, artStyle, busy } = form;
  const tiers = form.sources.catalog?.tiers ?? [];
  return (
    <section className="clip-step">
      <h3 className="clip-step-title">{t("drama:clip.durationStep")}</h3>
      <div className="clip-durations">
        {(tierEntry?.durations ?? []).map((entry) => {
          const price = clipPriceParts(entry);
          const count = form.affordable(price.payable);
          return (
            <button
              key={entry.seconds}
              type="button"
              className="clip-duration"
              aria-pressed={entry.seconds === duration}
              disabled={busy !== ""}
              onClick={() => form.setDuration(entry.seconds)}
            >
              <strong>{t("drama:clip.durValue", { sec: entry.seconds })}</strong>
              <span>
                {price.member !== null && <s>{price.list}</s>}{" "}
                {price.payable !== null
                  ? t("drama:clip.durCredits", { count: price.payable })
                  : "—"}
              </span>
              {count !== null && (
                <small className={count === 0 ? "is-insufficient" : undefined}>
                  {count > 0 ? t("drama:clip.durAfford", { count }) : t("drama:clip.durAffordNone")}
                </small>
              )}
            </button>
          );
        })}
      </div>
      <button
        type="button"
        className="clip-settings-toggle"
        aria-expanded={form.settingsOpen}
        onClick={() => form.setSettingsOpen(!form.settingsOpen)}
      >
        {t("drama:clip.settings")}: {t(`drama:clipTiers.names.${tier}`)} · {ratio} ·{" "}
        {t(styleLabelKey(artStyle))}
      </button>
      {form.settingsOpen && (
        <div className="clip-settings">
          <Choice
            label={t("drama:clip.quality")}
            options={tiers.map((entry) => [entry.tier, t(`drama:clipTiers.names.${entry.tier}`)])}
            value={tier}
            onChange={form.setTier}
          />
          <Choice
            label={t("drama:clip.ratio")}
            options={clipRatios.map((value) => [value, value])}
            value={ratio}
            onChange={form.setRatio}
          />
          <Choice
            label={t("drama:clip.style")}
            options={clipStyles.map((value) => [value, t(styleLabelKey(value))])}
            value={artStyle}
            onChange={form.setArtStyle}
          />
        </div>
      )}
    </section>
  );
}

interface ChoiceProps {
  label: string;
  options: readonly (readonly [string, string])[];
  value: string;
  onChange: (value: string) => void;
}

function Choice({ label, options, value, onChange }: ChoiceProps) {
  const group = useRadioTabStop<HTMLDivElement>();
  return (
    <div
      ref={group}
      className="clip-choice"
      role="radiogroup"
      aria-label={label}
      onKeyDown={moveByArrows}
    >
      <span className="clip-choice-label">{label}</span>
      {options.map(([option, text]) => (
        <button
          key={option || "auto"}
          type="button"
          role="radio"
          aria-checked={option === value}
          className={option === value ? "chip is-small is-active" : "chip is-small"}
          onClick={() => onChange(option)}
        >
          {text}
        </button>
      ))}
    </div>
  );
}
