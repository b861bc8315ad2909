import type { StageRow } from "../../ui";
import WorkbenchScreen from "./WorkbenchScreen";

/** The studio view of a project past its outline, with an episode selected. */
export const workbenchRow: StageRow = {
  id: "workbench",
  kind: "stage",
  component: WorkbenchScreen,
  shows: (area) =>
    area.view === "studio" &&
    area.project !== null &&
    area.episode !== null &&
    !area.showsOutlineReview,
};
