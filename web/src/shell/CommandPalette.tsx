import { memo, useCallback, useEffect, useMemo, useRef, useState, type CSSProperties } from "react";
import { useTranslation } from "react-i18next";
import { Dialog, Icon, useShellHost, type RegistryDialogProps } from "../ui";
import { filterPaletteEntries, paletteEntries, type PaletteEntry } from "./palette";
import { shortcutLabel } from "../ui/platform";
import { useListWindow } from "./useListWindow";

/** A result row's pitch before it is measured: its icon and padding. */
const rowEstimate = 48;

/** The palette: jump to a production or run a command by typing. */
export default function CommandPalette({ open, onClose }: RegistryDialogProps) {
  if (!open) return null;
  return <OpenPalette onClose={onClose} />;
}

function OpenPalette({ onClose }: { onClose: () => void }) {
  const host = useShellHost();
  const { projects, selectProject } = host.selection;
  const { t } = useTranslation();
  const [query, setQuery] = useState("");
  const field = useRef<HTMLInputElement>(null);
  const entries = useMemo(() => paletteEntries(projects, t), [projects, t]);
  const shown = useMemo(() => filterPaletteEntries(entries, query), [entries, query]);
  const { attach, first, last, before, after, onFocus, onBlur } = useListWindow<HTMLUListElement>(
    shown.length,
    rowEstimate,
  );
  const room = { "--rows-before": `${before}px`, "--rows-after": `${after}px` };

  useEffect(() => {
    const timer = window.setTimeout(() => field.current?.focus(), 40);
    return () => window.clearTimeout(timer);
  }, []);

  const choose = useCallback(
    (entry: PaletteEntry) => {
      onClose();
      const action = entry.action;
      if (action.kind === "new") host.openCreationChooser();
      else if (action.kind === "account") host.openAccount();
      else if (action.kind === "project") selectProject(action.projectId);
      else host.selectView(action.view, action.filter);
    },
    [onClose, host, selectProject],
  );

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
      {shown.length === 0 ? (
        <div className="palette-results">
          <p className="palette-empty">{t("palette.none")}</p>
        </div>
      ) : (
        <ul
          ref={attach}
          className="palette-results"
          style={room as CSSProperties}
          onFocus={onFocus}
          onBlur={onBlur}
        >
          {shown.slice(first, last).map((entry, offset) => (
            <PaletteRow
              key={`${entry.action.kind}:${entry.id}`}
              entry={entry}
              position={first + offset + 1}
              size={shown.length}
              onChoose={choose}
            />
          ))}
        </ul>
      )}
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

interface PaletteRowProps {
  entry: PaletteEntry;
  position: number;
  size: number;
  onChoose: (entry: PaletteEntry) => void;
}

const PaletteRow = memo(function PaletteRow({ entry, position, size, onChoose }: PaletteRowProps) {
  return (
    <li aria-posinset={position} aria-setsize={size}>
      <button
        type="button"
        className={position === 1 ? "palette-item is-first" : "palette-item"}
        onClick={() => onChoose(entry)}
      >
        <span className="palette-item-icon">
          <Icon name={entry.icon} size={16} />
        </span>
        <span className="palette-item-label">{entry.label}</span>
        <span className="palette-item-meta">{entry.meta}</span>
        <Icon name="arrow-right" size={15} />
      </button>
    </li>
  );
});
