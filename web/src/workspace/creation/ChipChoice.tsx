import type { ReactNode } from "react";
import { moveByArrows } from "../../ui";

interface ChipGroupProps {
  label: string;
  children: ReactNode;
  /** Shown under the chips, inside the group. */
  note?: ReactNode;
}

/** A labelled row of chips of which one is chosen. */
export function ChipGroup({ label, children, note }: ChipGroupProps) {
  return (
    <fieldset className="creation-group">
      <legend className="creation-label">{label}</legend>
      <div className="chip-row" role="radiogroup" onKeyDown={moveByArrows}>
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
