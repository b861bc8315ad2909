import type { ViewRow } from "../../ui";
import Academy from "./Academy";

declare module "../../ui/views" {
  interface Views {
    academy: true;
  }
}

export const academyRow: ViewRow<"academy"> = {
  id: "academy",
  kind: "view",
  component: Academy,
  sidebar: { label: "academy:navigationTitle", icon: "layout" },
  palette: [],
  wide: true,
  mutesMedia: true,
  closes: ["creationForm", "quickClip", "creationChooser"],
};
