import { connectionSheetRow } from "../account";
import AiConsentDialog from "./AiConsentDialog";
import CommandPalette from "./CommandPalette";
import VideoPreviewDialog from "./VideoPreviewDialog";
import {
  type AnyDialogRow,
  type DialogId,
  type Preview,
  type MainArea,
  type Opener,
  type ScreenRow,
  type ViewRow,
} from "../ui";
import { academyRow } from "../workspace/academy";
import { addEpisodeRow } from "../workspace/add-episode";
import { castLibraryRow } from "../workspace/cast-library";
import { creationChooserRow } from "../workspace/chooser";
import { collectionLibrary } from "../workspace/collections";
import { creationFormRow } from "../workspace/creation";
import { outlineReviewRow } from "../workspace/outline-review";
import { productionSheetRow } from "../workspace/production-sheet";
import { projectCharactersRow } from "../workspace/project-characters";
import { projectSettingsRow } from "../workspace/project-settings";
import { quickCastCreatorRow } from "../workspace/quick-cast-creator";
import { quickClipRow } from "../workspace/quick-clip";
import { shotEditorRow } from "../workspace/shot-editor";
import { showcaseRow } from "../workspace/showcase";
import { workbenchRow } from "../workspace/workbench";
import { worksLibraryRow } from "../workspace/works";

declare module "../ui/dialogs" {
  interface DialogArgs {
    palette: undefined;
    videoPreview: Preview;
    aiConsent: undefined;
  }
}

const underWork: readonly Opener[] = ["palette", "chooser"];

/** Every screen and dialog that the shell composes, one row each. */
export const screenRows: readonly ScreenRow[] = [
  academyRow,
  showcaseRow,
  outlineReviewRow,
  workbenchRow,
  castLibraryRow,
  worksLibraryRow,
  creationFormRow,
  quickCastCreatorRow,
  creationChooserRow,
  quickClipRow,
  addEpisodeRow,
  projectSettingsRow,
  projectCharactersRow,
  {
    id: "palette",
    kind: "dialog",
    component: CommandPalette,
    layer: "backdrop",
    blocksRestart: false,
    needsSession: false,
    above: [],
  },
  connectionSheetRow,
  productionSheetRow,
  shotEditorRow,
  {
    id: "videoPreview",
    kind: "dialog",
    component: VideoPreviewDialog,
    layer: "preview",
    blocksRestart: false,
    needsSession: false,
    above: ["palette"],
  },
  {
    id: "aiConsent",
    kind: "dialog",
    component: AiConsentDialog,
    layer: "consent",
    blocksRestart: true,
    needsSession: false,
    above: underWork,
  },
];

export const viewRows: readonly ViewRow[] = screenRows.filter(
  (row): row is ViewRow => row.kind === "view",
);

export const dialogRows: readonly AnyDialogRow[] = screenRows.filter(
  (row): row is AnyDialogRow => row.kind === "dialog",
);

const dialogIdsWhere = (test: (row: AnyDialogRow) => boolean): DialogId[] =>
  dialogRows.filter(test).map((row) => row.id);

/** Open, these refuse an update restart. */
export const restartBlockingDialogs = dialogIdsWhere((row) => row.blocksRestart);
/** Closed at every sign-in change: they show cloud work of the old session. */
export const sessionDialogs = dialogIdsWhere((row) => row.needsSession);
/** Open, the command palette stays shut. */
export const dialogsAbovePalette = dialogIdsWhere((row) => row.above.includes("palette"));
/** Open, the creation chooser stays shut. */
export const dialogsAboveChooser = dialogIdsWhere((row) => row.above.includes("chooser"));

/** The view that fills the main area, or none for the empty studio home. */
export function mainViewRow(area: MainArea): ViewRow | undefined {
  return viewRows.find((row) => row.shows(area));
}

/** Screens drawn inside another screen; the shell hands them over through the host. */
export { collectionLibrary };
