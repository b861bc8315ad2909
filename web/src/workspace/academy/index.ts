import { lazyScreen, type ViewRow } from "../../ui";

export const academyRow: ViewRow = {
  id: "academy",
  kind: "view",
  component: lazyScreen(() => import("./Academy")),
  shows: (area) => area.view === "academy",
  needsSession: false,
};
