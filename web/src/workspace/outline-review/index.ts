import type { ViewRow } from "../../ui";
import OutlineReviewScreen from "./OutlineReviewScreen";

/** The studio view of a project whose outline is being written, waits for review, or failed. */
export const outlineReviewRow: ViewRow = {
  id: "outlineReview",
  kind: "view",
  component: OutlineReviewScreen,
  needsSession: false,
  shows: (area) => area.view === "studio" && area.project !== null && area.showsOutlineReview,
};
