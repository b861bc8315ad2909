/**
 * Addresses handed over by the service are shown only when they are https, so a crafted
 * record cannot point a picture or a player at a local file or script address. The parsed form
 * is answered: its quotes and blanks are escaped, so a cover written into a style's url("…")
 * cannot close the string and name a second, non-https address.
 */
export function httpsUrl(value: unknown): string | null {
  if (typeof value !== "string") return null;
  const text = value.trim();
  if (!text) return null;
  try {
    const url = new URL(text);
    return url.protocol === "https:" ? url.href : null;
  } catch {
    return null;
  }
}
