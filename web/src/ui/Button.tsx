import type { ButtonHTMLAttributes, ReactNode, Ref } from "react";
import { Icon, type IconName } from "./Icon";

export interface ButtonProps extends ButtonHTMLAttributes<HTMLButtonElement> {
  ref?: Ref<HTMLButtonElement>;
  variant?: "primary" | "secondary";
  icon?: IconName;
  /** Shown instead of the children, and the button refuses clicks, while an action runs. */
  busyLabel?: ReactNode;
  busy?: boolean;
}

export function Button({
  variant = "secondary",
  icon,
  busy = false,
  busyLabel,
  className,
  disabled,
  children,
  ...rest
}: ButtonProps) {
  const base = variant === "primary" ? "primary-button" : "secondary-button";
  return (
    <button
      type="button"
      {...rest}
      className={className ? `${base} ${className}` : base}
      disabled={disabled || busy}
      aria-busy={busy || undefined}
    >
      {icon && <Icon name={icon} size={15} />}
      {busy && busyLabel ? busyLabel : children}
    </button>
  );
}

export interface IconButtonProps extends ButtonHTMLAttributes<HTMLButtonElement> {
  icon: IconName;
  /** The accessible name: an icon alone says nothing to a screen reader. */
  label: string;
  size?: number;
  active?: boolean;
}

export function IconButton({
  icon,
  label,
  size = 18,
  active = false,
  className,
  ...rest
}: IconButtonProps) {
  const classes = ["icon-button", active && "is-active", className].filter(Boolean).join(" ");
  return (
    <button type="button" {...rest} className={classes} aria-label={label}>
      <Icon name={icon} size={size} />
    </button>
  );
}
