import type { StageRow } from "../../ui";
import OutlineReviewScreen from "./OutlineReviewScreen";

/** The studio view of a project whose outline is being written, waits for review, or failed. */
export const outlineReviewRow: StageRow = {
  id: "outlineReview",
  kind: "stage",
  component: OutlineReviewScreen,
  shows: (area) => area.view === "studio" && area.project !== null && area.showsOutlineReview,
};
