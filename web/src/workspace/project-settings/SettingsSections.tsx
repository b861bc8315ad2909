import { useTranslation } from "react-i18next";
import type { WorkspaceProject } from "../../api/models";
import type { QualityTier } from "../../api/types";
import { Button } from "../../ui";
import { tierChoices, tones, toneState } from "./settingsRules";
import type { ProjectSettingsState } from "./useProjectSettings";

interface SectionProps {
  project: WorkspaceProject;
  state: ProjectSettingsState;
}

/** Five tones; the project's (else the recommended) one is active, the recommended one marked. */
export function ToneSection({ project, state }: SectionProps) {
  const { t } = useTranslation();
  const { changeable, noticeKey } = toneState(project.remoteStatus, state.toneLocked);
  const active = project.tone || project.recommendedTone;
  return (
    <section className="project-settings-section">
      <h3>{t("projectSettings.toneLabel")}</h3>
      {noticeKey && <p className="field-hint">{t(noticeKey)}</p>}
      <div className="project-settings-tone-grid">
        {tones.map((tone) => (
          <button
            key={tone}
            type="button"
            className={
              tone === active
                ? "project-settings-tone-card is-active"
                : "project-settings-tone-card"
            }
            aria-pressed={tone === active}
            disabled={state.busy !== "" || !changeable}
            onClick={() => {
              if (tone !== active) void state.chooseTone(tone);
            }}
          >
            <strong>{t(`drama:tone.names.${tone}`)}</strong>
            <span>{t(`drama:tone.reasons.${tone}`)}</span>
            {tone === project.recommendedTone && (
              <em className="project-settings-tone-badge">{t("drama:tone.aiBadge")}</em>
            )}
          </button>
        ))}
      </div>
    </section>
  );
}

/** The catalogue's quality tiers; choosing one (even the active one) stores it. */
export function QualitySection({
  project,
  state,
  tiers,
}: SectionProps & { tiers: readonly QualityTier[] }) {
  const { t } = useTranslation();
  return (
    <section className="project-settings-section">
      <h3>
        {t("projectSettings.qualityLabel")} ·{" "}
        {project.videoResolution ? project.videoResolution.toUpperCase() : "—"}
      </h3>
      <div className="project-settings-tier-row">
        {tierChoices(tiers, project).map((choice) => (
          <Button
            key={choice.key}
            className={
              choice.active
                ? "project-settings-tier-button is-active"
                : "project-settings-tier-button"
            }
            aria-pressed={choice.active}
            disabled={state.busy !== ""}
            onClick={() => void state.chooseTier(choice.key, choice.tier)}
          >
            {choice.tier.label || t(`drama:clipTiers.names.${choice.key}`)} ·{" "}
            {choice.resolution.toUpperCase()}
            {choice.price !== undefined && ` · ${t("store.points", { count: choice.price })}`}
          </Button>
        ))}
      </div>
    </section>
  );
}

/** The collection the project is filed in, and filing it in a new one. */
export function CollectionSection({ project, state }: SectionProps) {
  const { t } = useTranslation();
  return (
    <section className="project-settings-section">
      <h3>{t("projectSettings.collectionLabel")}</h3>
      <select
        aria-label={t("projectSettings.collectionLabel")}
        value={project.collectionId != null ? String(project.collectionId) : ""}
        disabled={state.busy !== ""}
        onChange={(event) =>
          void state.chooseCollection(event.target.value ? Number(event.target.value) : null)
        }
      >
        <option value="">{t("drama:clipCollections.addToNone")}</option>
        {state.collections.map((collection) => (
          <option key={collection.id} value={String(collection.id)}>
            {collection.title} ·{" "}
            {t("drama:clipCollections.countLabel", { count: collection.count })}
          </option>
        ))}
      </select>
      <form
        className="project-settings-collection-create"
        onSubmit={(event) => {
          event.preventDefault();
          void state.createCollection();
        }}
      >
        <input
          aria-label={t("projectSettings.newCollection")}
          placeholder={t("projectSettings.newCollection")}
          value={state.name}
          maxLength={100}
          disabled={state.busy !== ""}
          onChange={(event) => state.setName(event.target.value)}
        />
        <Button type="submit" disabled={state.busy !== "" || state.name.trim() === ""}>
          {t("drama:clipCollections.form.createBtn")}
        </Button>
      </form>
    </section>
  );
}
