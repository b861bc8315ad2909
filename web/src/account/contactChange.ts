import { isValidEmail, isValidPhone } from "./signIn";

export type ContactKind = "email" | "phone";

/** Seconds before another change code may be requested for the same kind of contact. */
export const changeCodeWait = 60;

/** The first problem with a new contact, as a translation key, or null when it may be used. */
export function contactTargetError(
  kind: ContactKind,
  target: string,
  current: unknown,
): string | null {
  const value = target.trim();
  const now = typeof current === "string" ? current.trim() : "";
  if (kind === "email") {
    if (!isValidEmail(value)) return "common:signin.invalidEmail";
    if (value.toLowerCase() === now.toLowerCase()) return "common:profile.sameEmail";
    return null;
  }
  if (!isValidPhone(value)) return "common:signin.invalidChinesePhone";
  if (value === now) return "common:profile.samePhone";
  return null;
}

/** Digits only, at most 8. */
export function cleanChangeCode(value: string): string {
  return value.replace(/\D/g, "").slice(0, 8);
}

export function isChangeCodeComplete(code: string): boolean {
  return /^\d{4,8}$/.test(code.trim());
}

/** Whole seconds left until `until` (a time in milliseconds), never below 0. */
export function secondsUntil(until: number, now: number): number {
  return Math.max(0, Math.ceil((until - now) / 1000));
}
