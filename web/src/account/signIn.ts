import type { useTranslation } from "react-i18next";
import { errorText } from "../api/errors";
import { failureText, type CodeMethod } from "../ui";

type Translate = ReturnType<typeof useTranslation>["t"];

export type { CodeMethod } from "../ui";
export type SignInMethod = "idle" | CodeMethod | "qr";

/** QR sign-in is not offered by this build. */
export const qrSignInEnabled = false;

/** Seconds before another verification code may be requested. */
export const resendWait = 60;

export function codeSignInMethods(chinese: boolean, qr = qrSignInEnabled): SignInMethod[] {
  return [...(qr ? (["qr"] as const) : []), "email", ...(chinese ? (["phone"] as const) : [])];
}

/** The badge naming how Apple sign-in runs; none while that is not known. */
export function appleSignInBadgeKey(appleAuthMode: unknown): string | null {
  if (appleAuthMode === "web") return "authPicker.webBrowser";
  if (appleAuthMode === "native") return "authPicker.nativeMac";
  return null;
}

/** A failure of the sign-in sheet in words; a refused session there is a failed attempt. */
export function accountFailureText(t: Translate, error: unknown, fallbackKey: string): string {
  return failureText(t, error, fallbackKey) ?? t(fallbackKey);
}

/** Null when the user cancelled: nothing is shown then. */
export function appleErrorText(
  t: Translate,
  error: unknown,
  fallbackKey: string,
  unavailableKey: string,
): string | null {
  const code = errorText(error);
  if (code.includes("APPLE_AUTH_CANCELLED")) return null;
  if (code.includes("APPLE_AUTH_")) return t(unavailableKey);
  return accountFailureText(t, error, fallbackKey);
}

export function isValidEmail(value: string): boolean {
  return /^[^\s@]+@[^\s@]+\.[^\s@]+$/.test(value.trim());
}

export function isValidPhone(digits: string): boolean {
  return /^1[3-9]\d{9}$/.test(digits);
}

/** Digits only, at most 11: a pasted "+86" keeps its digits and then fails the pattern. */
export function cleanPhone(value: string): string {
  return value.replace(/\D/g, "").slice(0, 11);
}

export function cleanCode(value: string): string {
  return value.replace(/\D/g, "").slice(0, 12);
}
