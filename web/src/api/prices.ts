import type { WorkspaceProject, WorkspaceShot } from "./models";
import type { ActionPrice, QualityTier, QualityTierCatalog, QualityTierDuration } from "./types";

/** What a member pays: the member price when the catalogue has one, else the list price. */
export function payablePrice(
  price: ActionPrice | QualityTierDuration | undefined,
): number | undefined {
  if (!price) return undefined;
  return typeof price.memberCredits === "number" ? price.memberCredits : price.credits;
}

export interface CreationPrices {
  auto?: number;
  director?: number;
  adapt?: number;
}

export function creationPrices(
  catalog: QualityTierCatalog | undefined,
): CreationPrices | undefined {
  const script = payablePrice(catalog?.actions.script);
  const outline = payablePrice(catalog?.actions.outline);
  if (script === undefined && outline === undefined) return undefined;
  return { auto: script, director: script, adapt: outline };
}

/** The tier matching the project's resolution, else the first. */
export function projectTier(
  catalog: QualityTierCatalog | undefined,
  project: Pick<WorkspaceProject, "videoResolution"> | undefined,
): QualityTier | undefined {
  const tiers = catalog?.tiers ?? [];
  const resolution = project?.videoResolution;
  return (
    tiers.find(
      (tier) => tier.resolution === resolution || tier.businessResolution === resolution,
    ) ?? tiers[0]
  );
}

/** Per shot of a new episode: the entry for the project's clip length (5 s when unset). */
export function videoPricePerShot(
  catalog: QualityTierCatalog | undefined,
  project: Pick<WorkspaceProject, "videoResolution" | "videoDuration"> | undefined,
): number | undefined {
  const durations = projectTier(catalog, project)?.durations ?? [];
  const seconds = project?.videoDuration ?? 5;
  return payablePrice(durations.find((entry) => entry.seconds === seconds) ?? durations[0]);
}

/** For one shot: the nearest duration entry; on a tie the earlier entry wins. */
export function shotVideoPrice(
  catalog: QualityTierCatalog | undefined,
  project: Pick<WorkspaceProject, "videoResolution" | "videoDuration"> | undefined,
  shot: Pick<WorkspaceShot, "durationSec"> | undefined,
): number | undefined {
  const durations = projectTier(catalog, project)?.durations ?? [];
  if (durations.length === 0) return undefined;
  const wanted = shot?.durationSec || project?.videoDuration || 5;
  let best = durations[0];
  for (const entry of durations) {
    if (Math.abs(entry.seconds - wanted) < Math.abs(best.seconds - wanted)) best = entry;
  }
  return payablePrice(best);
}
