/** "desktop-" and a random UUID; without a UUID generator, the time and random characters. */
export function projectIdempotencyKey(): string {
  const uuid = globalThis.crypto?.randomUUID?.();
  if (uuid) return `desktop-${uuid}`;
  const random = Math.random().toString(36).slice(2, 12).padEnd(10, "0");
  return `desktop-${Date.now()}-${random}`;
}

/**
 * The creation's key and the request it last went out with. A retry of the same request keeps
 * the key, so a project created by an answer that was lost is found instead of made twice; a
 * changed request gets a new key, so the service never matches it to settings the user left.
 */
export interface CreationKey {
  key: string;
  sentWith: string | null;
}

export function freshCreationKey(make = projectIdempotencyKey): CreationKey {
  return { key: make(), sentWith: null };
}

/** The key to send this request (its JSON text) with. */
export function keyForRequest(
  current: CreationKey,
  formKey: string,
  make = projectIdempotencyKey,
): CreationKey {
  if (current.sentWith !== null && current.sentWith !== formKey) {
    return { key: make(), sentWith: formKey };
  }
  return { key: current.key, sentWith: formKey };
}
