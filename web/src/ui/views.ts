/**
 * The workspace's views by id, each `true`. Every view's folder adds its own entry beside its
 * row (`declare module "…/ui/views"`), so the view names come from the rows and selecting an
 * unknown view fails the type check.
 */
// eslint-disable-next-line @typescript-eslint/no-empty-object-type -- filled by the views' folders
export interface Views {}

export type WorkspaceView = keyof Views;
