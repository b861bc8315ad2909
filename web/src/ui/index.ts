// The shared leaves every screen builds on. Screens import from here (or from `api`, `bridge`,
// `i18n`), never from `shell` or from another screen.
export { AddressFallback } from "./AddressFallback";
export { moveByArrows, useRadioTabStop } from "./arrowKeys";
export { useAddressOpener } from "./useAddressOpener";
export { Button, IconButton, type ButtonProps, type IconButtonProps } from "./Button";
export { Dialog, type DialogProps } from "./Dialog";
export { ErrorBoundary } from "./ErrorBoundary";
export { FailureLine, failureText, useFailureText, type FailureLineProps } from "./FailureLine";
export { Field, type FieldControlProps, type FieldProps } from "./Field";
export {
  ShellProviders,
  useOptionalShellSession,
  useShellFollowedClip,
  useShellMedia,
  useShellOpeners,
  useShellPrices,
  useShellSelection,
  useShellSession,
  type CodeMethod,
  type CloudSyncStatus,
  type CollectionLibraryProps,
  type Preview,
  type ShellFollowedClip,
  type ShellHost,
  type ShellMedia,
  type ShellOpeners,
  type ShellParts,
  type ShellSession,
  type SignInHandlers,
  type WorkspaceSelection,
  type WorkspaceView,
  type WorksTypeFilter,
} from "./host";
export { Icon, type IconName } from "./Icon";
export { Phrased } from "./Phrased";
export type { DialogArgs, DialogId, DialogOpening, OpenDialog } from "./dialogs";
export type { Views } from "./views";
export {
  type AnyDialogRow,
  type DialogLayer,
  type DialogRow,
  type MainArea,
  type PaletteCommand,
  type RegistryDialogProps,
  type ScreenRow,
  type StageRow,
  type ViewRow,
} from "./registry";
export { EmptyState, ErrorState, LoadingState } from "./states";
export { isPassingFailure, retryWait, startFollow, type Follow, type FollowPlan } from "./follow";
export { useFollow, type FollowOptions, type FollowState } from "./useFollow";
export { ReconnectingLine } from "./ReconnectingLine";
export { PasteCutLine, usePasteCut } from "./PasteCut";
export { useServiceUnreachable } from "./useServiceUnreachable";
export { savedPlaceOf } from "./savedPlace";
export { maxReferencePhotos, useReferencePhotos, type ReferencePhoto } from "./useReferencePhotos";
export {
  useServiceMutation,
  type MutationOutcome,
  type ServiceMutation,
  type ServiceMutationOptions,
} from "./useServiceMutation";
export {
  isUnauthorized,
  useServiceRead,
  type ServiceKey,
  type ServiceRead,
  type ServiceReadOptions,
} from "./useServiceRead";
export {
  adaptPlatformWording,
  credentialStoreName,
  platformName,
  shortcutLabel,
  statusLabelKey,
} from "./platform";
export {
  createRestartBlockerRegistry,
  guardRestart,
  RestartBlockerContext,
  useRestartBlocker,
  type RegisterRestartBlocker,
  type RestartBlockerRegistry,
  type RestartBlockerToken,
} from "./restartBlockers";
export { httpsUrl } from "./safeUrl";
export { keepUnchanged } from "./keepUnchanged";
export { Logline, loglineFolds } from "./Logline";
export { ProjectCover, type ProjectCoverProps } from "./ProjectCover";
export { styleLabel, styleLabelKey } from "./styleLabel";
