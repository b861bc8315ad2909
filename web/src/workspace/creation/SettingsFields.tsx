import { useState } from "react";
import { uiLanguages } from "../../i18n";
import { Icon, Phrased } from "../../ui";
import {
  aspectRatios,
  episodeLengths,
  styleDescKey,
  styleLabelKey,
  stylePreview,
  workflows,
} from "./options";
import { ChipGroup, RadioChip } from "./ChipChoice";
import type { CreationFormModel } from "./useCreationForm";

/** Style, workflow and the advanced settings; the same in both faces. */
export function SettingsFields({ form }: { form: CreationFormModel }) {
  const { t, state } = form;
  return (
    <>
      <ChipGroup label={t("drama:create.styleLabel")} rowClassName="creation-styles">
        {form.styles.map((style) => (
          <StyleCard
            key={style}
            style={style}
            selected={state.artStyle === style}
            label={t(styleLabelKey(style))}
            description={t(styleDescKey(style))}
            onChoose={() => form.update({ artStyle: style })}
          />
        ))}
      </ChipGroup>
      <ChipGroup label={t("drama:create.workflowLabel")} rowClassName="creation-workflows">
        {workflows.map((workflow) => (
          <button
            key={workflow.value}
            type="button"
            role="radio"
            aria-checked={state.workflow === workflow.value}
            className={
              state.workflow === workflow.value ? "creation-option is-active" : "creation-option"
            }
            onClick={() => form.update({ workflow: workflow.value })}
          >
            <strong>{t(workflow.labelKey)}</strong>
            <span>{t(workflow.hintKey)}</span>
          </button>
        ))}
      </ChipGroup>
      <AdvancedPanel form={form} />
    </>
  );
}

interface StyleCardProps {
  style: string;
  selected: boolean;
  label: string;
  description: string;
  onChoose: () => void;
}

function StyleCard({ style, selected, label, description, onChoose }: StyleCardProps) {
  const [failed, setFailed] = useState(false);
  return (
    <button
      type="button"
      role="radio"
      aria-checked={selected}
      className={selected ? "creation-style is-active" : "creation-style"}
      onClick={onChoose}
      title={description}
    >
      {failed ? (
        <span className="creation-style-fallback" aria-hidden="true">
          <Icon name="image" size={22} />
        </span>
      ) : (
        <img src={stylePreview(style)} alt="" loading="lazy" onError={() => setFailed(true)} />
      )}
      <span className="creation-style-name">
        <Phrased text={label} />
      </span>
    </button>
  );
}

function AdvancedPanel({ form }: { form: CreationFormModel }) {
  const { t, state, tiers, clamp } = form;
  const [open, setOpen] = useState(false);
  const tier = tiers.find((option) => option.tier === state.qualityTier);
  const length = episodeLengths.find((option) => option.value === state.episodeLength);
  const language = uiLanguages.find((row) => row.bodyCode === state.storyLanguage);
  const summary = [
    t(`drama:clipTiers.names.${state.qualityTier}`),
    state.aspectRatio,
    length ? t(length.labelKey) : "",
    language?.nativeName ?? "",
  ]
    .filter(Boolean)
    .join(" · ");
  const showCollections =
    form.connected && (form.collections.length > 0 || state.collectionId !== null);
  const clampTip =
    clamp === "cast"
      ? t("drama:clipTiers.realCastTierClamp")
      : clamp === "style"
        ? t("drama:firstShot.realFaceTierClamp")
        : undefined;
  return (
    <section className="creation-advanced">
      <button
        type="button"
        className="creation-advanced-toggle"
        aria-expanded={open}
        onClick={() => setOpen(!open)}
      >
        <span>{t("drama:create.advanced")}</span>
        <span className="creation-advanced-summary">{summary}</span>
        <Icon name="chevron-down" size={16} />
      </button>
      {open && (
        <div className="creation-advanced-panel">
          <ChipGroup
            label={t("drama:create.qualityLabel")}
            note={tier && clamp !== null && <p className="creation-help">{clampTip}</p>}
          >
            {tiers.map((option) => {
              const closed = option.tier === "standard" && clamp !== null;
              return (
                <RadioChip
                  key={option.tier}
                  checked={state.qualityTier === option.tier}
                  disabled={closed}
                  title={closed ? clampTip : undefined}
                  onChoose={() => form.update({ qualityTier: option.tier })}
                >
                  {t(`drama:clipTiers.names.${option.tier}`)}
                  <span className="chip-meta">
                    {option.label || option.resolution.toUpperCase()}
                  </span>
                </RadioChip>
              );
            })}
          </ChipGroup>
          <ChipGroup label={t("drama:create.ratioLabel")}>
            {aspectRatios.map((ratio) => (
              <RadioChip
                key={ratio.value}
                checked={state.aspectRatio === ratio.value}
                onChoose={() => form.update({ aspectRatio: ratio.value })}
              >
                {t(ratio.labelKey)}
                <span className="chip-meta">{ratio.value}</span>
              </RadioChip>
            ))}
          </ChipGroup>
          <label className="creation-select">
            <span className="creation-label">{t("drama:create.lengthLabel")}</span>
            <select
              value={state.episodeLength}
              onChange={(event) => form.update({ episodeLength: event.target.value })}
            >
              {episodeLengths.map((option) => (
                <option key={option.value} value={option.value}>
                  {t(option.labelKey)}
                </option>
              ))}
            </select>
          </label>
          <label className="creation-select">
            <span className="creation-label">{t("drama:create.languageLabel")}</span>
            <select
              value={state.storyLanguage}
              onChange={(event) => form.update({ storyLanguage: event.target.value })}
            >
              {uiLanguages.map((row) => (
                <option key={row.bodyCode} value={row.bodyCode}>
                  {row.nativeName}
                </option>
              ))}
            </select>
          </label>
          {showCollections && (
            <label className="creation-select">
              <span className="creation-label">{t("drama:clipCollections.addToLabel")}</span>
              <select
                value={state.collectionId ?? ""}
                onChange={(event) =>
                  form.update({
                    collectionId: event.target.value === "" ? null : Number(event.target.value),
                  })
                }
              >
                <option value="">{t("drama:clipCollections.addToNone")}</option>
                {form.collections.map((collection) => (
                  <option key={collection.id} value={collection.id}>
                    {collection.title} ·{" "}
                    {t("drama:clipCollections.countLabel", { count: collection.count })}
                  </option>
                ))}
              </select>
            </label>
          )}
        </div>
      )}
    </section>
  );
}
