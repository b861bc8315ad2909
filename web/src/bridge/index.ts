export {
  hasPendingNativeOperation,
  invokeCommand,
  isTrackedCommand,
  trackPendingOperation,
  tryPrepareForRestart,
  type CommandArgs,
} from "./invoke";
export {
  SHELL_UNAVAILABLE,
  createShellChannel,
  invokeShell,
  isDesktopShell,
  type InvokeOptions,
  type ShellChannel,
  type SorvantaShell,
} from "./shell";
