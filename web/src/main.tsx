import { StrictMode } from "react";
import { createRoot } from "react-dom/client";
import { initLocalization } from "./i18n";
import { App } from "./shell/App";
import { workspaceStorageKey } from "./shell/workspace";
import { ErrorBoundary } from "./ui";
import { DesktopUpdateRoot } from "./updater";
import "./shell/styles/index.css";

/** Localization first; the window is drawn whether or not it could be set up. */
export async function mountApp(): Promise<void> {
  try {
    await initLocalization();
  } catch (error) {
    console.error("Could not initialize Sorvanta localization.", error);
  }
  createRoot(document.getElementById("root")!).render(
    <StrictMode>
      <ErrorBoundary resetStorageKey={workspaceStorageKey}>
        <DesktopUpdateRoot>{(slots) => <App {...slots} />}</DesktopUpdateRoot>
      </ErrorBoundary>
    </StrictMode>,
  );
}

void mountApp();
