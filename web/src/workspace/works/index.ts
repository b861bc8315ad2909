import { lazyScreen, type ViewRow } from "../../ui";

export const worksLibraryRow: ViewRow = {
  id: "worksLibrary",
  kind: "view",
  component: lazyScreen(() => import("./WorksLibrary")),
  shows: (area) => area.view === "projects",
  needsSession: false,
};
