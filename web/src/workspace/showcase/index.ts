import { lazyScreen, type ViewRow } from "../../ui";

export const showcaseRow: ViewRow = {
  id: "showcase",
  kind: "view",
  component: lazyScreen(() => import("./Showcase")),
  shows: (area) => area.view === "showcase",
  needsSession: false,
};
