import type { ReactNode } from "react";

export interface EmptyStateProps {
  title: ReactNode;
  body?: ReactNode;
  kicker?: ReactNode;
  /** A button or link that gets the user going. */
  action?: ReactNode;
}

/** A screen or panel with nothing to show yet. */
export function EmptyState({ title, body, kicker, action }: EmptyStateProps) {
  return (
    <section className="empty-state">
      {kicker && <p className="section-kicker">{kicker}</p>}
      <h2>{title}</h2>
      {body && <p>{body}</p>}
      {action}
    </section>
  );
}

/** Content on its way: announced once, politely. */
export function LoadingState({ label }: { label: string }) {
  return (
    <div className="loading-state" role="status" aria-live="polite" aria-busy="true">
      <span className="loading-spinner" aria-hidden="true" />
      <span>{label}</span>
    </div>
  );
}

export interface ErrorStateProps {
  message: string;
  title?: ReactNode;
  /** With a retry label, a button that reads again. */
  onRetry?: () => void;
  retryLabel?: string;
}

/** A read that failed, in place of its content. */
export function ErrorState({ message, title, onRetry, retryLabel }: ErrorStateProps) {
  return (
    <section className="error-state" role="alert">
      {title && <h2>{title}</h2>}
      <p>{message}</p>
      {onRetry && retryLabel && (
        <button type="button" className="secondary-button" onClick={onRetry}>
          {retryLabel}
        </button>
      )}
    </section>
  );
}
