import type { ViewRow } from "../../ui";
import WorkbenchScreen from "./WorkbenchScreen";

/** The studio view of a project past its outline, with an episode selected. */
export const workbenchRow: ViewRow = {
  id: "workbench",
  kind: "view",
  component: WorkbenchScreen,
  needsSession: false,
  shows: (area) =>
    area.view === "studio" &&
    area.project !== null &&
    area.episode !== null &&
    !area.showsOutlineReview,
};
