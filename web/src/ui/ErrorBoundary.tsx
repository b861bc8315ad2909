import { Component, type ErrorInfo, type ReactNode } from "react";
import { i18n } from "../i18n";

interface State {
  failed: boolean;
}

/** Keeps a rendering failure, such as a damaged stored state, from leaving a blank window. */
function text(key: string, english: string): string {
  try {
    return i18n.t(key, { defaultValue: english });
  } catch {
    return english;
  }
}

export interface ErrorBoundaryProps {
  children: ReactNode;
  /** The stored state that "start from an empty workspace" removes; without it only reload is offered. */
  resetStorageKey?: string;
}

export class ErrorBoundary extends Component<ErrorBoundaryProps, State> {
  state: State = { failed: false };

  static getDerivedStateFromError(): State {
    return { failed: true };
  }

  componentDidCatch(error: unknown, info: ErrorInfo) {
    console.error("Sorvanta Studio could not draw its window.", error, info.componentStack);
  }

  private resetWorkspace = (key: string) => {
    try {
      window.localStorage.removeItem(key);
    } catch {
      // Nothing stored that could be removed.
    }
    window.location.reload();
  };

  render() {
    if (!this.state.failed) return this.props.children;
    const resetKey = this.props.resetStorageKey;
    return (
      <main className="app-crash" role="alert">
        <h1>{text("crash.title", "Sorvanta Studio hit a problem")}</h1>
        <p>
          {text(
            "crash.body",
            "Reload the window. If the problem comes back, start again from an empty workspace.",
          )}
        </p>
        <div>
          <button type="button" className="primary-button" onClick={() => window.location.reload()}>
            {text("crash.reload", "Reload")}
          </button>
          {resetKey && (
            <>
              {" "}
              <button
                type="button"
                className="secondary-button"
                onClick={() => this.resetWorkspace(resetKey)}
              >
                {text("crash.reset", "Start from an empty workspace")}
              </button>
            </>
          )}
        </div>
      </main>
    );
  }
}
