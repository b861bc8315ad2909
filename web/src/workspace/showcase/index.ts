import type { ViewRow } from "../../ui";
import Showcase from "./Showcase";

declare module "../../ui/views" {
  interface Views {
    showcase: true;
  }
}

export const showcaseRow: ViewRow<"showcase"> = {
  id: "showcase",
  kind: "view",
  component: Showcase,
  sidebar: { label: "showcase:tab", icon: "film", startsGroup: true },
  palette: [{ id: "showcase", searchWords: "showcase templates cinema quick clip" }],
  wide: true,
  mutesMedia: true,
  closes: ["creationForm", "quickClip", "creationChooser"],
};
