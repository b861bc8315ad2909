import { lazyScreen, type ViewRow } from "../../ui";

export const castLibraryRow: ViewRow = {
  id: "castLibrary",
  kind: "view",
  component: lazyScreen(() => import("./CastLibrary")),
  shows: (area) => area.view === "cast",
  needsSession: false,
};
