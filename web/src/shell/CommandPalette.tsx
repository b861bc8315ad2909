import {
  memo,
  useCallback,
  useEffect,
  useLayoutEffect,
  useMemo,
  useRef,
  useState,
  useSyncExternalStore,
  type FocusEvent,
} from "react";
import { useTranslation } from "react-i18next";
import { Dialog, Icon, type RegistryDialogProps, useShellOpeners, useShellSelection } from "../ui";
import { filterPaletteEntries, paletteEntries, type PaletteEntry } from "./palette";
import { deletionEmptiesField } from "./paletteField";
import { paletteRowHeight, paletteWindow } from "./paletteWindow";
import { shortcutLabel } from "../ui/platform";

interface PaletteItemProps {
  entry: PaletteEntry;
  /** The entry's index among the results. */
  index: number;
  count: number;
  onChoose: (entry: PaletteEntry) => void;
}

/** One result; drawn again only when its entry, place or the number of results changes. */
const PaletteItem = memo(function PaletteItem({ entry, index, count, onChoose }: PaletteItemProps) {
  return (
    <div role="listitem" aria-posinset={index + 1} aria-setsize={count}>
      <button
        type="button"
        className={index === 0 ? "palette-item is-first" : "palette-item"}
        onClick={() => onChoose(entry)}
      >
        <span className="palette-item-icon">
          <Icon name={entry.icon} size={16} />
        </span>
        <span className="palette-item-label">{entry.label}</span>
        <span className="palette-item-meta">{entry.meta}</span>
        <Icon name="arrow-right" size={15} />
      </button>
    </div>
  );
});

const windowHeight = () => window.innerHeight;

function onWindowResize(changed: () => void) {
  window.addEventListener("resize", changed);
  return () => window.removeEventListener("resize", changed);
}

function rowIndexOf(target: EventTarget | null): number | null {
  const row = target instanceof Element ? target.closest("[aria-posinset]") : null;
  const position = Number(row?.getAttribute("aria-posinset"));
  return position > 0 ? position - 1 : null;
}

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
  // Only the results in view are drawn (a key then changes a screenful of rows, not hundreds);
  // the rest keep their room, and the row with the focus stays drawn.
  const [topRow, setTopRow] = useState(0);
  const [focusedRow, setFocusedRow] = useState<number | null>(null);
  const viewHeight = useSyncExternalStore(onWindowResize, windowHeight);
  const { first, last } = paletteWindow(shown.length, topRow, viewHeight, focusedRow);

  useEffect(() => {
    const timer = window.setTimeout(() => field.current?.focus(), 40);
    return () => window.clearTimeout(timer);
  }, []);

  // A Backspace or Delete that empties the field is applied here rather than by the engine: when
  // the text holding the caret is taken out, the engine draws the whole window again, while a
  // field emptied with no caret in it draws only itself and the results.
  useEffect(() => {
    const input = field.current;
    if (!input) return;
    const onBeforeInput = (event: InputEvent) => {
      if (!deletionEmptiesField(input, event)) return;
      event.preventDefault();
      window.getSelection()?.removeAllRanges();
      input.value = "";
      input.setSelectionRange(0, 0);
      setQuery("");
    };
    input.addEventListener("beforeinput", onBeforeInput);
    return () => input.removeEventListener("beforeinput", onBeforeInput);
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
      <div className="palette-search field-ring-row">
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
      <div
        className="palette-results"
        onScroll={(event) =>
          setTopRow(Math.floor(event.currentTarget.scrollTop / paletteRowHeight))
        }
      >
        {shown.length === 0 ? (
          <p className="palette-empty">{t("palette.none")}</p>
        ) : (
          <div
            role="list"
            className="palette-rows"
            style={{
              paddingTop: first * paletteRowHeight,
              paddingBottom: (shown.length - last) * paletteRowHeight,
            }}
            onFocus={(event) => setFocusedRow(rowIndexOf(event.target))}
            onBlur={(event: FocusEvent<HTMLDivElement>) => {
              if (!event.currentTarget.contains(event.relatedTarget as Node | null)) {
                setFocusedRow(null);
              }
            }}
          >
            {shown.slice(first, last).map((entry, offset) => (
              // Keyed by place: a key that changes the results rewrites the drawn rows' text
              // rather than taking rows out and putting others in, which costs the engine more.
              <PaletteItem
                key={first + offset}
                entry={entry}
                index={first + offset}
                count={shown.length}
                onChoose={onChoose}
              />
            ))}
          </div>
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
