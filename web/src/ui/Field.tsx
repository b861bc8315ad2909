import { useId, type ReactNode } from "react";
import { Phrased } from "./Phrased";

/** What a field's control spreads onto itself so that its label and error line name it. */
export interface FieldControlProps {
  id: string;
  "aria-describedby"?: string;
  "aria-invalid"?: true;
}

export interface FieldProps {
  label: ReactNode;
  /** The error of this field; shown directly under it and announced. */
  error?: string | null;
  /** A quiet line under the control while there is no error. */
  hint?: ReactNode;
  className?: string;
  children: (control: FieldControlProps) => ReactNode;
}

/** A labelled form control with its own error line right under it. */
export function Field({ label, error, hint, className, children }: FieldProps) {
  const id = useId();
  const lineId = `${id}-line`;
  const line = error ? (
    <p id={lineId} className="field-error" role="alert">
      {error}
    </p>
  ) : hint ? (
    <p id={lineId} className="field-hint">
      {hint}
    </p>
  ) : null;
  return (
    <div className={className ? `field ${className}` : "field"}>
      <label className="field-label" htmlFor={id}>
        {typeof label === "string" ? <Phrased text={label} /> : label}
      </label>
      {children({
        id,
        "aria-describedby": line ? lineId : undefined,
        "aria-invalid": error ? true : undefined,
      })}
      {line}
    </div>
  );
}
