import { useEffect, useRef } from "react";
import { useTranslation } from "react-i18next";
import type { WorkspaceProject } from "../../api/models";
import type { PricesAndStyles } from "../../api/types";
import { useDisplayFormat } from "../../i18n";
import { Button, Dialog, PasteCutLine, styleLabel, usePasteCut } from "../../ui";
import { codePointCount, TITLE_LIMIT } from "./settingsRules";
import { CollectionSection, QualitySection, ToneSection } from "./SettingsSections";
import { useProjectSettings, type SettingsActions, type SettingsLine } from "./useProjectSettings";
import "./project-settings.css";

export interface ProjectSettingsProps extends SettingsActions {
  open: boolean;
  project: WorkspaceProject | null;
  catalog: PricesAndStyles | null;
  onClose: () => void;
}

/** Title, tone, quality and collection of a cloud project. */
export function ProjectSettings({
  open,
  project,
  catalog,
  onClose,
  ...actions
}: ProjectSettingsProps) {
  const { t } = useTranslation();
  // While a change runs, Escape, the backdrop and × leave the dialog open.
  const busy = useRef(false);
  if (!project || project.remoteId == null) return null;
  return (
    <Dialog
      open={open}
      onClose={() => {
        if (!busy.current) onClose();
      }}
      title={t("palette.settings")}
      kicker={t(project.format === "Series" ? "project.series" : "project.shortFilm")}
      layer="project-settings"
      className="modal-dialog project-settings"
    >
      <SettingsBody
        key={`${project.id}|${project.title}`}
        project={project}
        catalog={catalog}
        onClose={onClose}
        onBusy={(value) => {
          busy.current = value;
        }}
        {...actions}
      />
    </Dialog>
  );
}

function SettingsBody({
  project,
  catalog,
  onClose,
  onBusy,
  ...actions
}: SettingsActions & {
  project: WorkspaceProject;
  catalog: PricesAndStyles | null;
  onClose: () => void;
  onBusy: (busy: boolean) => void;
}) {
  const { t } = useTranslation();
  const state = useProjectSettings(project, actions);
  const busy = state.busy !== "";
  useEffect(() => onBusy(busy), [busy, onBusy]);
  const lineText = (line: SettingsLine) => ("text" in line ? line.text : t(line.key, line.values));
  const { counter } = useDisplayFormat();
  const length = codePointCount(state.title);
  const tooLong = length > TITLE_LIMIT;
  const titlePaste = usePasteCut();
  const titleReady = state.title.trim() !== "" && state.title.trim() !== project.title && !tooLong;
  return (
    <div className="project-settings-body">
      <section className="project-settings-section">
        <label className="field">
          <span className="field-label">{t("projectSettings.titleLabel")}</span>
          <span className="project-settings-title-row">
            <input
              value={state.title}
              maxLength={TITLE_LIMIT}
              disabled={state.busy !== ""}
              onPaste={titlePaste.onPaste}
              onChange={(event) => state.setTitle(event.target.value)}
            />
            <span className={tooLong ? "field-hint is-over" : "field-hint"}>
              {counter(length, TITLE_LIMIT)}
            </span>
            <Button
              variant="primary"
              disabled={!titleReady || (state.busy !== "" && state.busy !== "title")}
              busy={state.busy === "title"}
              onClick={() => void state.saveTitle()}
            >
              {t("common:normal.save")}
            </Button>
          </span>
          <PasteCutLine cut={titlePaste.cut} />
          {tooLong && (
            <span className="field-error" role="alert">
              {t("projectSettings.titleTooLong", { count: TITLE_LIMIT })}
            </span>
          )}
        </label>
        <div className="project-settings-title-hooks">
          <span className="field-label">{t("drama:titleHooks.label")}</span>
          <Button
            disabled={state.busy !== "" && state.busy !== "hooks"}
            busy={state.busy === "hooks"}
            onClick={() => void state.suggestTitles()}
          >
            {t("drama:titleHooks.regenerate")}
          </Button>
          {state.hooks.map((hook, index) => (
            <button
              key={`${index}-${hook.text}`}
              type="button"
              className="project-settings-title-hook"
              disabled={state.busy !== ""}
              onClick={() => state.setTitle(hook.text.slice(0, TITLE_LIMIT))}
            >
              <span className="section-kicker">
                {t(`drama:titleHooks.styles.${hook.style}`, { defaultValue: hook.style })}
              </span>
              <strong>{hook.text}</strong>
            </button>
          ))}
        </div>
      </section>
      <ToneSection project={project} state={state} />
      <QualitySection project={project} state={state} tiers={catalog?.prices.tiers ?? []} />
      <CollectionSection project={project} state={state} />
      <div className="project-settings-lines" aria-live="polite">
        {state.error && (
          <p className="form-error" role="alert">
            {lineText(state.error)}
          </p>
        )}
        {state.notice && <p className="form-notice">{lineText(state.notice)}</p>}
      </div>
      <footer className="modal-footer">
        <span className="field-hint">
          {project.aspectRatio} · {project.artStyle ? styleLabel(t, project.artStyle) : "—"}
        </span>
        <Button variant="primary" disabled={state.busy !== ""} onClick={onClose}>
          {t("common:normal.finish")}
        </Button>
      </footer>
    </div>
  );
}
