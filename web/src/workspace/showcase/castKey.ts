/** A fresh idempotency key for ordering a template re-cast. */
export function castIdempotencyKey(templateId: number): string {
  const uuid = globalThis.crypto?.randomUUID?.();
  if (uuid) return `desktop-cast-${templateId}-${uuid}`;
  const random = Math.random().toString(36).slice(2, 10);
  return `desktop-cast-${templateId}-${Date.now()}-${random}`;
}

/** What one cast order asks for; two orders with the same fields are the same order. */
export interface CastOrder {
  templateId: number;
  photoUrl: string;
  tier: string;
  displayName: string;
}

/** The key of the last order sent in one opening of the dialog, with what that order was. */
export interface CastOrderKey {
  key: string;
  order: string | null;
}

function orderText(order: CastOrder): string {
  return JSON.stringify([order.templateId, order.photoUrl, order.tier, order.displayName.trim()]);
}

export function openingCastKey(templateId: number, makeKey = castIdempotencyKey): CastOrderKey {
  return { key: makeKey(templateId), order: null };
}

/**
 * The key to send an order under: a retry of the very same order keeps the key, so the service
 * never runs it twice; a changed order (photo, tier or name) is a new order with a new key.
 */
export function castKeyFor(
  held: CastOrderKey,
  order: CastOrder,
  makeKey = castIdempotencyKey,
): CastOrderKey {
  const text = orderText(order);
  if (held.order === null || held.order === text) return { key: held.key, order: text };
  return { key: makeKey(order.templateId), order: text };
}
