export { DesktopUpdateProvider, type PrepareForRestart } from "./DesktopUpdateProvider";
export { useDesktopUpdate } from "./useDesktopUpdate";
export { DesktopUpdateNotice } from "./DesktopUpdateNotice";
export { DesktopUpdateActions } from "./DesktopUpdateActions";
export { DesktopUpdateProgress } from "./DesktopUpdateProgress";
export { DesktopUpdateSettings } from "./DesktopUpdateSettings";
export { DesktopUpdateSidebarItem } from "./DesktopUpdateSidebarItem";
export { DesktopUpdateRoot, type DesktopUpdateSlots } from "./DesktopUpdateRoot";
