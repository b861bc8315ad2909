import { useTranslation } from "react-i18next";
import { getCastAppearances } from "../../api";
import type { CastCharacter } from "../../api/types";
import {
  Button,
  Dialog,
  FailureLine,
  httpsUrl,
  styleLabel,
  useServiceRead,
  useShellOpeners,
  useShellSelection,
} from "../../ui";

interface AppearanceProject {
  id: number;
  title?: string;
  seriesTitle?: string;
  episodeCount?: number;
  artStyle?: string;
}

interface AppearanceEpisode {
  id: number;
  projectId: number;
  episodeNo: number;
  title?: string;
  status?: string;
}

const statusKey = (status: string | undefined): string =>
  status === "done"
    ? "drama:series.ready"
    : status === "generating"
      ? "drama:series.generating"
      : status === "failed"
        ? "drama:series.failed"
        : "drama:series.draft";

/** The dramas a character plays in, each with its episodes. */
export function CastAppearances({
  character,
  onClose,
}: {
  character: CastCharacter;
  onClose: () => void;
}) {
  const { t } = useTranslation();
  const selection = useShellSelection();
  const openers = useShellOpeners();
  const reply = useServiceRead(["castAppearances", character.id], () =>
    getCastAppearances(character.id),
  );
  const data = reply.data as
    { projects?: AppearanceProject[]; episodes?: AppearanceEpisode[] } | undefined;
  const projects = Array.isArray(data?.projects) ? data.projects : [];
  const episodes = Array.isArray(data?.episodes) ? data.episodes : [];
  const picture = httpsUrl(character.latestCoverUrl) ?? httpsUrl(character.imageUrl);
  const untitled = t("drama:series.untitled");
  // Its episode count and art style, each when the service names it.
  const projectFacts = (project: AppearanceProject) =>
    [
      typeof project.episodeCount === "number"
        ? t("drama:series.summaryEp", { count: project.episodeCount })
        : "",
      project.artStyle?.trim() ? styleLabel(t, project.artStyle.trim()) : "",
    ]
      .filter(Boolean)
      .join(" · ");
  return (
    <Dialog
      open
      onClose={onClose}
      layer="cast-editor"
      className="modal-dialog cast-appearances"
      title={character.name}
    >
      {picture && <img className="cast-styles-canonical" src={picture} alt="" />}
      <Button
        variant="primary"
        icon="plus"
        onClick={() => {
          onClose();
          openers.openDialog("creationForm", { castCharacterId: character.id });
        }}
      >
        {t("drama:cast.appearances.castNew")}
      </Button>
      {reply.error ? (
        <FailureLine
          error={reply.error}
          fallback="drama:series.loadFailed"
          className="cast-editor-error"
        />
      ) : reply.loading && !data ? (
        <p>{t("drama:common.generating")}</p>
      ) : projects.length === 0 ? (
        <div>
          <h3>{t("drama:series.emptyProjTitle")}</h3>
          <p>{t("drama:series.emptyProjBody", { name: character.name })}</p>
        </div>
      ) : (
        <ul className="cast-appearance-list">
          {projects.map((project) => (
            <li key={project.id}>
              <button
                type="button"
                className="cast-appearance-project"
                onClick={() => {
                  onClose();
                  selection.selectProject(`cloud-${project.id}`);
                }}
              >
                <span className="cast-appearance-title">
                  {project.title || project.seriesTitle || untitled}
                </span>
                <span className="cast-appearance-meta">{projectFacts(project)}</span>
              </button>
              <ul>
                {episodes
                  .filter((episode) => episode.projectId === project.id)
                  .map((episode) => (
                    <li key={episode.id}>
                      {t("drama:series.epNo", { n: episode.episodeNo })} ·{" "}
                      {episode.title || untitled} · {t(statusKey(episode.status))}
                    </li>
                  ))}
              </ul>
            </li>
          ))}
        </ul>
      )}
    </Dialog>
  );
}
