import { useTranslation } from "react-i18next";
import type { WorkspaceProject } from "../../api/models";
import type { Collection } from "../../api/types";
import { useDisplayFormat } from "../../i18n";
import { httpsUrl, Icon, ProjectCover, styleLabel } from "../../ui";
import { clipCount, styleNoteOf } from "./rules";

/** One collection: its cover, name, count and style note; opening it shows its projects. */
export function CollectionCard({
  collection,
  onOpen,
}: {
  collection: Collection;
  onOpen: () => void;
}) {
  const { t } = useTranslation();
  const cover = httpsUrl(collection.coverUrl);
  const note = styleNoteOf(collection).trim();
  return (
    <button
      type="button"
      className="collection-card"
      data-collection-id={collection.id}
      onClick={onOpen}
    >
      <span className="collection-card-cover">
        {cover ? <img src={cover} alt="" /> : <Icon name="folder" size={32} />}
      </span>
      <span className="collection-card-title">{collection.title}</span>
      <span className="collection-card-meta">
        {t("drama:clipCollections.countLabel", clipCount(collection.count))}
      </span>
      {note && (
        <span className="collection-card-note">
          {t("drama:clipCollections.styleActive", { s: note })}
        </span>
      )}
    </button>
  );
}

/** One project of the open collection; opening it selects the project in the workspace. */
export function ProjectCard({
  project,
  onOpen,
}: {
  project: WorkspaceProject;
  onOpen: () => void;
}) {
  const { t } = useTranslation();
  const { shortDate, percent } = useDisplayFormat();
  const style = project.artStyle ? styleLabel(t, project.artStyle) : "";
  return (
    <button type="button" className="collection-project" onClick={onOpen}>
      <ProjectCover
        project={project}
        className={`collection-project-cover collection-ratio-${project.aspectRatio === "16:9" ? "wide" : "tall"}`}
      >
        <span className="collection-project-ratio">{project.aspectRatio}</span>
        <span className="collection-project-progress">{percent(project.progress)}</span>
      </ProjectCover>
      {style && <span className="collection-project-style">{style}</span>}
      <span className="collection-project-title">{project.title}</span>
      {project.logline && <span className="collection-project-logline">{project.logline}</span>}
      <span className="collection-project-meta">
        {t("desktop:library.episodes", { count: project.episodes.length })}
        {project.updatedAtMs > 0 && ` · ${shortDate(project.updatedAtMs)}`}
      </span>
    </button>
  );
}
