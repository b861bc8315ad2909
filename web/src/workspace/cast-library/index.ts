import type { ViewRow } from "../../ui";
import CastLibrary from "./CastLibrary";

export const castLibraryRow: ViewRow = {
  id: "castLibrary",
  kind: "view",
  component: CastLibrary,
  shows: (area) => area.view === "cast",
  needsSession: false,
};
