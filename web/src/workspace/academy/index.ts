import type { ViewRow } from "../../ui";
import Academy from "./Academy";

export const academyRow: ViewRow = {
  id: "academy",
  kind: "view",
  component: Academy,
  shows: (area) => area.view === "academy",
  needsSession: false,
};
