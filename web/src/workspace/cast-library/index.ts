import type { ViewRow } from "../../ui";
import CastLibrary from "./CastLibrary";

declare module "../../ui/views" {
  interface Views {
    cast: true;
  }
}

export const castLibraryRow: ViewRow<"cast"> = {
  id: "cast",
  kind: "view",
  component: CastLibrary,
  sidebar: { label: "drama:cast.title", icon: "cast" },
  palette: [{ id: "cast", searchWords: "cast characters people" }],
  wide: false,
  mutesMedia: false,
  closes: ["creationForm", "quickClip", "creationChooser"],
};
