import { useEffect, useId, useRef, useState } from "react";
import { useTranslation } from "react-i18next";
import { exportTargetsOf, getProject, projectFromDetail, type ExportTarget } from "../../api";
import type { WorkspaceProject } from "../../api/models";
import { IconButton, useServiceRead } from "../../ui";

export interface WorkExportMenuProps {
  project: WorkspaceProject;
  /** While any save runs, nothing else can be exported. */
  disabled: boolean;
  onExport: (target: ExportTarget) => void;
  onError: (error: unknown) => void;
}

/** What the menu offers for one target: the script PDF or one episode's video. */
export function exportLabel(
  target: ExportTarget,
  t: (key: string, values?: Record<string, unknown>) => string,
): string {
  if (target.kind === "pdf") return t("works.exportPdf");
  return `${t("works.exportVideo")} · ${t("drama:common.episodeN", { n: target.episode.episodeNo })}`;
}

/**
 * A finished drama's files to take home. The first opening for a version of the project reads its
 * detail, since the list knows neither the written episodes nor the assembled videos.
 */
export function WorkExportMenu({ project, disabled, onExport, onError }: WorkExportMenuProps) {
  const { t } = useTranslation();
  const menuId = useId();
  const root = useRef<HTMLDivElement>(null);
  const version = `${project.id}@${project.updatedAtMs}`;
  const [openedFor, setOpenedFor] = useState<string | null>(null);
  const [expanded, setExpanded] = useState(false);
  const open = expanded && openedFor === version;
  const remoteId = project.remoteId;
  const detail = useServiceRead(
    ["work-export", remoteId ?? 0, project.updatedAtMs],
    async () => projectFromDetail(await getProject(remoteId!)),
    { enabled: openedFor === version && remoteId !== undefined },
  );

  useEffect(() => {
    if (detail.error) onError(detail.error);
  }, [detail.error, onError]);

  useEffect(() => {
    if (!open) return undefined;
    const closeOutside = (event: MouseEvent) => {
      if (!root.current?.contains(event.target as Node)) setExpanded(false);
    };
    document.addEventListener("mousedown", closeOutside);
    return () => document.removeEventListener("mousedown", closeOutside);
  }, [open]);

  const toggle = () => {
    setOpenedFor(version);
    setExpanded(!open);
  };

  const targets = exportTargetsOf(detail.data ?? project);

  return (
    <div
      ref={root}
      className="works-export-menu"
      onKeyDown={(event) => {
        if (event.key === "Escape" && open) {
          event.stopPropagation();
          setExpanded(false);
          root.current?.querySelector<HTMLButtonElement>("button")?.focus();
        }
      }}
    >
      <IconButton
        icon="more"
        label={`${t("works.moreActions")} · ${project.title}`}
        aria-expanded={open}
        aria-controls={open ? menuId : undefined}
        onClick={toggle}
      />
      {open && (
        <div id={menuId} className="works-export-list">
          {detail.loading ? (
            <p className="works-export-note" role="status">
              {t("common:normal.loading")}
            </p>
          ) : detail.error ? (
            <button type="button" onClick={() => void detail.reload()}>
              {t("drama:common.retry")}
            </button>
          ) : targets.length === 0 ? (
            <p className="works-export-note">{t("works.noExports")}</p>
          ) : (
            targets.map((target) => (
              <button
                key={target.id}
                type="button"
                disabled={disabled}
                onClick={() => {
                  setExpanded(false);
                  onExport(target);
                }}
              >
                {exportLabel(target, t)}
              </button>
            ))
          )}
        </div>
      )}
    </div>
  );
}
