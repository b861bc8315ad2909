/**
 * Every registry dialog's opening arguments by its row id; `undefined` where it opens without any.
 * Each dialog's folder adds its own entry beside its row (`declare module "…/ui/dialogs"`), so
 * the ids and argument types come from the rows and a wrong opening fails the type check.
 */
// eslint-disable-next-line @typescript-eslint/no-empty-object-type -- filled by the dialogs' folders
export interface DialogArgs {}

export type DialogId = keyof DialogArgs;

/** The arguments after the id: optional where the dialog may open without any. */
export type DialogOpening<Id extends DialogId> = undefined extends DialogArgs[Id]
  ? [args?: DialogArgs[Id]]
  : [args: DialogArgs[Id]];

/** Opens a registry dialog by its row id, handing it the arguments its row declares. */
export type OpenDialog = <Id extends DialogId>(id: Id, ...args: DialogOpening<Id>) => void;
