import { lazyScreen, type ViewRow } from "../../ui";

/** The studio view of a project whose outline is being written, waits for review, or failed. */
export const outlineReviewRow: ViewRow = {
  id: "outlineReview",
  kind: "view",
  component: lazyScreen(() => import("./OutlineReviewScreen")),
  needsSession: false,
  shows: (area) => area.view === "studio" && area.project !== null && area.showsOutlineReview,
};
