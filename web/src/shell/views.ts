import type { ViewRow, WorkspaceView } from "../ui";
import { academyRow } from "../workspace/academy";
import { castLibraryRow } from "../workspace/cast-library";
import { showcaseRow } from "../workspace/showcase";
import { worksLibraryRow } from "../workspace/works";
import { EmptyStudioHome } from "./EmptyStudioHome";

declare module "../ui/views" {
  interface Views {
    studio: true;
  }
}

/** The studio: the selected project's outline or workbench (stage rows), else the empty home. */
const studioRow: ViewRow<"studio"> = {
  id: "studio",
  kind: "view",
  component: EmptyStudioHome,
  sidebar: { label: "drama:tabs.create", icon: "studio" },
  palette: [{ id: "studio", searchWords: "studio workbench" }],
  wide: false,
  mutesMedia: false,
  closes: ["creationForm", "quickClip", "creationChooser"],
};

// One row per view, in the sidebar's and the palette's order; a view without its row here
// fails the type check.
const views: { [Id in WorkspaceView]: ViewRow<Id> } = {
  studio: studioRow,
  projects: worksLibraryRow,
  cast: castLibraryRow,
  showcase: showcaseRow,
  academy: academyRow,
};

export const viewRows: readonly ViewRow[] = Object.values(views);

export function viewRow(id: WorkspaceView): ViewRow {
  return views[id];
}

export function isView(value: unknown): value is WorkspaceView {
  return typeof value === "string" && Object.hasOwn(views, value);
}
