/** The word the user types to allow a deletion. */
export const deleteConfirmToken = "SORVANTA";

export function cutConfirmation(value: string): string {
  return Array.from(value).slice(0, 16).join("");
}

export function isDeletionConfirmed(value: string): boolean {
  return value === deleteConfirmToken;
}
