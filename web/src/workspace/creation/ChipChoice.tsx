import { useId, type ReactNode } from "react";
import { moveByArrows, useRadioTabStop } from "../../ui";

interface ChipGroupProps {
  label: string;
  children: ReactNode;
  /** Shown under the chips, inside the group. */
  note?: ReactNode;
  /** The class of the box holding the choices; chips sit in a row by default. */
  rowClassName?: string;
}

/** A labelled group of choices (chips by default) of which one is chosen. */
export function ChipGroup({ label, children, note, rowClassName = "chip-row" }: ChipGroupProps) {
  const labelId = useId();
  const group = useRadioTabStop<HTMLDivElement>();
  return (
    <fieldset className="creation-group">
      <legend id={labelId} className="creation-label">
        {label}
      </legend>
      <div
        ref={group}
        className={rowClassName}
        role="radiogroup"
        aria-labelledby={labelId}
        onKeyDown={moveByArrows}
      >
        {children}
      </div>
      {note}
    </fieldset>
  );
}

interface RadioChipProps {
  checked: boolean;
  onChoose: () => void;
  disabled?: boolean;
  title?: string;
  children: ReactNode;
}

/** One chip of a `ChipGroup`. */
export function RadioChip({ checked, onChoose, disabled, title, children }: RadioChipProps) {
  return (
    <button
      type="button"
      role="radio"
      aria-checked={checked}
      disabled={disabled}
      title={title}
      className={checked ? "chip is-active" : "chip"}
      onClick={onChoose}
    >
      {children}
    </button>
  );
}
