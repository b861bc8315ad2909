import { memo, useCallback, useEffect, useLayoutEffect, useMemo, useRef, useState } from "react";
import { useTranslation } from "react-i18next";
import { Dialog, Icon, type RegistryDialogProps, useShellOpeners, useShellSelection } from "../ui";
import { filterPaletteEntries, paletteEntries, type PaletteEntry } from "./palette";
import { shortcutLabel } from "../ui/platform";

interface PaletteItemProps {
  entry: PaletteEntry;
  first: boolean;
  onChoose: (entry: PaletteEntry) => void;
}

/** One result; drawn again only when its entry or its being first changes, not on every key. */
const PaletteItem = memo(function PaletteItem({ entry, first, onChoose }: PaletteItemProps) {
  return (
    <button
      type="button"
      className={first ? "palette-item is-first" : "palette-item"}
      onClick={() => onChoose(entry)}
    >
      <span className="palette-item-icon">
        <Icon name={entry.icon} size={16} />
      </span>
      <span className="palette-item-label">{entry.label}</span>
      <span className="palette-item-meta">{entry.meta}</span>
      <Icon name="arrow-right" size={15} />
    </button>
  );
});

/** The palette: jump to a production or run a command by typing. */
export default function CommandPalette({ open, onClose }: RegistryDialogProps) {
  if (!open) return null;
  return <OpenPalette onClose={onClose} />;
}

function OpenPalette({ onClose }: { onClose: () => void }) {
  const selection = useShellSelection();
  const openers = useShellOpeners();
  const { projects, selectProject } = selection;
  const { t } = useTranslation();
  const [query, setQuery] = useState("");
  const field = useRef<HTMLInputElement>(null);
  const entries = useMemo(() => paletteEntries(projects, t), [projects, t]);
  const shown = useMemo(() => filterPaletteEntries(entries, query), [entries, query]);

  useEffect(() => {
    const timer = window.setTimeout(() => field.current?.focus(), 40);
    return () => window.clearTimeout(timer);
  }, []);

  const choose = (entry: PaletteEntry) => {
    onClose();
    const action = entry.action;
    if (action.kind === "new") openers.openDialog("creationChooser");
    else if (action.kind === "account") openers.openDialog("connection");
    else if (action.kind === "project") selectProject(action.projectId);
    else openers.selectView(action.view, action.filter);
  };
  // The items get one handler for the palette's life, which runs the latest `choose`.
  const latestChoose = useRef(choose);
  useLayoutEffect(() => {
    latestChoose.current = choose;
  });
  const onChoose = useCallback((entry: PaletteEntry) => latestChoose.current(entry), []);

  return (
    <Dialog
      open
      onClose={onClose}
      title={t("palette.label")}
      header={false}
      layer="backdrop"
      backdropClassName="palette-backdrop"
      className="command-palette"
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
            <PaletteItem
              key={`${entry.action.kind}:${entry.id}`}
              entry={entry}
              first={index === 0}
              onChoose={onChoose}
            />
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
    </Dialog>
  );
}
