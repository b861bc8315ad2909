import { apiGet, apiPost } from "../commands";
import { unwrapApiResult } from "../errors";
import type { PricesAndStyles, QualityTierCatalog, TemplateFeedItem } from "../types";
import { fieldsOf, isBlank, listOf, type Fields } from "./reading";

/** The drama price catalogue and the art styles, read together; either failure fails both. */
export async function getPricesAndStyles(): Promise<PricesAndStyles> {
  const [prices, styles] = await Promise.all([
    apiGet("v1/tobrel/quality-tiers?surface=drama"),
    apiGet("v1/tobrel/drama/styles"),
  ]);
  return { prices: unwrapApiResult(prices), styles: unwrapApiResult(styles) };
}

export async function getQualityTiers(surface: "drama" | "clip"): Promise<QualityTierCatalog> {
  return unwrapApiResult(await apiGet(`v1/tobrel/quality-tiers?surface=${surface}`));
}

export async function getTemplateFeed(kind?: "clip"): Promise<TemplateFeedItem[]> {
  const query = new URLSearchParams({ limit: "60" });
  if (kind) query.append("kind", kind);
  const data = fieldsOf(unwrapApiResult(await apiGet(`v1/tobrel/drama/template-feed?${query}`)));
  return listOf<TemplateFeedItem>(data.list);
}

export interface TemplateCastRequest {
  displayName?: string | null;
  idempotencyKey: string;
  lang: string;
  photoUrl: string;
  tier: string;
}

export async function postTemplateCast(
  templateId: number,
  request: TemplateCastRequest,
): Promise<{ projectId: number }> {
  const photo: Fields = { characterName: "" };
  if (!isBlank(request.displayName)) photo.displayName = (request.displayName as string).trim();
  photo.photoUrl = request.photoUrl;
  const body = {
    autoPilot: true,
    characterPhotos: [photo],
    idempotencyKey: request.idempotencyKey,
    lang: request.lang,
    tier: request.tier,
  };
  return unwrapApiResult(await apiPost(`v1/tobrel/drama/template/${templateId}/cast`, body));
}
