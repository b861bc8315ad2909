import type { ViewRow } from "../../ui";
import WorksLibrary from "./WorksLibrary";

export const worksLibraryRow: ViewRow = {
  id: "worksLibrary",
  kind: "view",
  component: WorksLibrary,
  shows: (area) => area.view === "projects",
  needsSession: false,
};
