import { useEffect, useMemo, useRef, useState } from "react";
import { useTranslation } from "react-i18next";
import type { WorkspaceProject } from "../api/models";
import { Icon } from "../ui/Icon";
import { filterPaletteEntries, paletteEntries, type PaletteEntry } from "./palette";
import { shortcutLabel } from "../ui/platform";
import type { WorksTypeFilter, WorkspaceView } from "./workspace";

export interface CommandPaletteProps {
  open: boolean;
  projects: readonly WorkspaceProject[];
  onClose: () => void;
  onNewProject: () => void;
  onSelectProject: (projectId: string) => void;
  onSelectView: (view: WorkspaceView, filter?: WorksTypeFilter) => void;
  onOpenAccount: () => void;
}

export function CommandPalette(props: CommandPaletteProps) {
  if (!props.open) return null;
  return <OpenPalette {...props} />;
}

function OpenPalette({
  projects,
  onClose,
  onNewProject,
  onSelectProject,
  onSelectView,
  onOpenAccount,
}: CommandPaletteProps) {
  const { t } = useTranslation();
  const [query, setQuery] = useState("");
  const field = useRef<HTMLInputElement>(null);
  const entries = useMemo(() => paletteEntries(projects, t), [projects, t]);
  const shown = filterPaletteEntries(entries, query);

  useEffect(() => {
    const timer = window.setTimeout(() => field.current?.focus(), 40);
    return () => window.clearTimeout(timer);
  }, []);

  useEffect(() => {
    const onKey = (event: KeyboardEvent) => {
      if (event.key === "Escape") onClose();
    };
    window.addEventListener("keydown", onKey);
    return () => window.removeEventListener("keydown", onKey);
  }, [onClose]);

  const choose = (entry: PaletteEntry) => {
    onClose();
    const action = entry.action;
    if (action.kind === "new") onNewProject();
    else if (action.kind === "account") onOpenAccount();
    else if (action.kind === "project") onSelectProject(action.projectId);
    else onSelectView(action.view, action.filter);
  };

  return (
    <div
      className="palette-backdrop"
      onMouseDown={(event) => {
        if (event.target === event.currentTarget) onClose();
      }}
    >
      <div
        className="command-palette"
        role="dialog"
        aria-modal="true"
        aria-label={t("palette.label")}
      >
        <div className="palette-search">
          <Icon name="search" size={18} />
          <input
            ref={field}
            value={query}
            placeholder={t("palette.placeholder")}
            aria-label={t("palette.placeholder")}
            onChange={(event) => setQuery(event.target.value)}
            onKeyDown={(event) => {
              if (event.key === "Enter" && shown.length > 0) {
                event.preventDefault();
                choose(shown[0]);
              }
            }}
          />
          <kbd className="key-cap">esc</kbd>
        </div>
        <div className="palette-results">
          {shown.length === 0 ? (
            <p className="palette-empty">{t("palette.none")}</p>
          ) : (
            shown.map((entry, index) => (
              <button
                type="button"
                key={`${entry.action.kind}:${entry.id}`}
                className={index === 0 ? "palette-item is-first" : "palette-item"}
                onClick={() => choose(entry)}
              >
                <span className="palette-item-icon">
                  <Icon name={entry.icon} size={16} />
                </span>
                <span className="palette-item-label">{entry.label}</span>
                <span className="palette-item-meta">{entry.meta}</span>
                <Icon name="arrow-right" size={15} />
              </button>
            ))
          )}
        </div>
        <footer className="palette-footer">
          <span>
            <kbd className="key-cap">↵</kbd>
            {t("palette.open")}
          </span>
          <span>
            <kbd className="key-cap">{shortcutLabel("K")}</kbd>
            {t("palette.toggle")}
          </span>
        </footer>
      </div>
    </div>
  );
}
