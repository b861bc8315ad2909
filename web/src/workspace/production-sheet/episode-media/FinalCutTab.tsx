import { useTranslation } from "react-i18next";
import { Button, httpsUrl, useShellOpeners } from "../../../ui";
import { assembledVideoOf, mediaFigures } from "./mediaFigures";
import type { AssemblyOptions, EpisodeMediaProps } from "./mediaState";
import { saveEpisodeVideo, saveScriptPdf } from "./saveFiles";

const transitions: readonly AssemblyOptions["transition"][] = ["cut", "fade", "dissolve"];
const switches: readonly [keyof Omit<AssemblyOptions, "transition">, string][] = [
  ["subtitles", "drama:common.subtitles"],
  ["narrationCards", "production.narrationCards"],
  ["bgm", "production.backgroundMusic"],
];

/** The assembled episode: play it, assemble it with a few options, save it or the script. */
export function FinalCutTab(props: EpisodeMediaProps) {
  const { sync, state, detail, project, episode, media, onMedia } = props;
  const { t } = useTranslation();
  const openers = useShellOpeners();
  const figures = mediaFigures(detail);
  const locked = Boolean(state.busy) || state.running;
  const assembled = assembledVideoOf(detail, episode);
  const preview = httpsUrl(assembled);
  const options = media.assembly;
  const setOption = (patch: Partial<AssemblyOptions>) =>
    onMedia((current) => ({ ...current, assembly: { ...current.assembly, ...patch } }));

  const play = () =>
    openers.openDialog("videoPreview", {
      url: assembled,
      title: `${project.title} · ${episode.title}`,
      subtitleVtt: detail.episode.subtitleVtt ?? null,
    });

  return (
    <div className="production-final-cut-tab">
      {assembled ? (
        <section className="production-final-cut-preview">
          {preview && (
            <video
              className={project.aspectRatio === "16:9" ? "is-landscape" : "is-portrait"}
              src={preview}
              muted
              preload="metadata"
            />
          )}
          <Button variant="primary" icon="play" onClick={play}>
            {t("drama:assemble.menuPlay")}
          </Button>
        </section>
      ) : (
        <section className="production-next-step-card">
          <h3>
            {t(
              figures.assembling
                ? "drama:assemble.menuProcessing"
                : figures.allVideosDone
                  ? "drama:assemble.menuStart"
                  : "production.finalCutNotReady",
            )}
          </h3>
          <p>
            {figures.allVideosDone
              ? t("works.assemblyHint")
              : t("drama:assemble.notReady", { count: figures.videosMissing })}
          </p>
        </section>
      )}
      <div className="action-row">
        <Button
          icon="export"
          disabled={locked || !assembled}
          onClick={() => void saveEpisodeVideo(sync, project, episode, assembled, onMedia)}
        >
          {t("works.exportVideo")}
        </Button>
        <Button
          icon="export"
          disabled={locked || !(detail.episode.content ?? "").trim()}
          onClick={() => void saveScriptPdf(sync, project, onMedia)}
        >
          {t("works.exportPdf")}
        </Button>
      </div>
      <fieldset className="production-assembly-options" disabled={locked}>
        <legend>
          {t("production.assemblyOptions")} · {t("drama:workflow.budgetFree")}
        </legend>
        {switches.map(([key, label]) => (
          <label key={key} className="production-check-row">
            <input
              type="checkbox"
              checked={options[key]}
              onChange={(event) => setOption({ [key]: event.target.checked })}
            />
            {t(label)}
          </label>
        ))}
        <label className="production-check-row">
          {t("production.transition")}
          <select
            value={options.transition}
            onChange={(event) =>
              setOption({ transition: event.target.value as AssemblyOptions["transition"] })
            }
          >
            {transitions.map((value) => (
              <option key={value} value={value}>
                {t(`drama:transition.${value}`)}
              </option>
            ))}
          </select>
        </label>
      </fieldset>
      {!assembled && (
        <Button
          variant="primary"
          disabled={locked || !figures.allVideosDone || figures.assembling}
          busy={state.busy === "assembly"}
          busyLabel={t("drama:assemble.menuQueuing")}
          onClick={() => void sync.assemble(options, detail.episode.assemblyStatus === "done")}
        >
          {t("drama:assemble.confirm.cta")}
        </Button>
      )}
    </div>
  );
}
