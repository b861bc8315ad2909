/**
 * Addresses handed over by the service are shown only when they are https, so a crafted
 * record cannot point a picture or a player at a local file or script address.
 */
export function httpsUrl(value: unknown): string | null {
  if (typeof value !== "string") return null;
  const text = value.trim();
  if (!text) return null;
  try {
    return new URL(text).protocol === "https:" ? text : null;
  } catch {
    return null;
  }
}
