import type { ViewRow } from "../../ui";
import Showcase from "./Showcase";

export const showcaseRow: ViewRow = {
  id: "showcase",
  kind: "view",
  component: Showcase,
  shows: (area) => area.view === "showcase",
  needsSession: false,
};
