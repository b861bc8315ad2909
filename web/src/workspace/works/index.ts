import type { ViewRow } from "../../ui";
import WorksLibrary from "./WorksLibrary";

declare module "../../ui/views" {
  interface Views {
    projects: true;
  }
}

export const worksLibraryRow: ViewRow<"projects"> = {
  id: "projects",
  kind: "view",
  component: WorksLibrary,
  sidebar: { label: "drama:tabs.works", icon: "folder" },
  palette: [
    { id: "projects", searchWords: "works drama clips collections 作品 剧集 合集" },
    {
      id: "works-clips",
      detail: "drama:works.clipKind",
      icon: "export",
      filter: "clip",
      searchWords: "quick clips history records exports downloads finished 快拍 记录 导出",
    },
  ],
  wide: false,
  mutesMedia: false,
  closes: ["creationForm", "quickClip", "creationChooser"],
};
