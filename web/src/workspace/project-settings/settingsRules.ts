import type { WorkspaceProject } from "../../api/models";
import type { QualityTier } from "../../api/types";

export const tones = ["blaze", "still", "noir", "warm", "wild"] as const;
export type Tone = (typeof tones)[number];

const toneOpenStatuses = ["script_ready", "images_generating", "images_ready"];
const beforeScriptStatuses = ["draft", "outline_generating", "outline_ready", "script_generating"];

export interface ToneState {
  changeable: boolean;
  /** Why the tone cannot be changed, when it cannot. */
  noticeKey: string | null;
}

export function toneState(remoteStatus: string | undefined, locked: boolean): ToneState {
  if (!locked && toneOpenStatuses.includes(remoteStatus ?? "")) {
    return { changeable: true, noticeKey: null };
  }
  const before = !locked && beforeScriptStatuses.includes(remoteStatus ?? "");
  return {
    changeable: false,
    noticeKey: before
      ? "desktop:projectSettings.toneBeforeScript"
      : "desktop:projectSettings.toneLocked",
  };
}

/** The service refused a tone change because the tone is fixed by now. */
export function isToneLockedError(error: unknown): boolean {
  if (typeof error !== "object" || error === null) return false;
  const { reason, message } = error as { reason?: unknown; message?: unknown };
  if (reason === "tone_locked" || reason === "invalid_tone_state") return true;
  if (typeof message !== "string") return false;
  return message.includes("不可改调性") || /tone.*(locked|cannot be changed)/i.test(message);
}

export const TITLE_LIMIT = 30;

/** The counter counts characters as a reader sees them (code points), not UTF-16 units. */
export function codePointCount(text: string): number {
  return [...text].length;
}

export interface TierChoice {
  key: string;
  tier: QualityTier;
  resolution: string;
  active: boolean;
  price: number | undefined;
}

const tierNames = ["standard", "hd", "cinema"];

/** One button per catalogue tier, with the price of a shot of the project's length. */
export function tierChoices(
  tiers: readonly QualityTier[],
  project: Pick<WorkspaceProject, "videoResolution" | "videoDuration">,
): TierChoice[] {
  return tiers.map((tier, index) => {
    const resolution = tier.businessResolution || tier.resolution || "";
    const durations = tier.durations ?? [];
    const entry =
      durations.find((d) => d.seconds === (project.videoDuration ?? 5)) ??
      durations.find((d) => d.seconds === 5) ??
      durations[0];
    const price = entry
      ? typeof entry.memberCredits === "number"
        ? entry.memberCredits
        : entry.credits
      : undefined;
    return {
      key: tier.tier || tierNames[index] || `tier-${index}`,
      tier,
      resolution,
      active:
        project.videoResolution != null &&
        (tier.businessResolution === project.videoResolution ||
          tier.resolution === project.videoResolution),
      price,
    };
  });
}

/** What a tier choice sends: the provider and the resolution, each only when the tier has one. */
export function videoSettingsOf(tier: QualityTier): {
  videoProvider?: string;
  videoResolution?: string;
} {
  const settings: { videoProvider?: string; videoResolution?: string } = {};
  if (tier.provider) settings.videoProvider = tier.provider;
  const resolution = tier.businessResolution || tier.resolution;
  if (resolution) settings.videoResolution = resolution;
  return settings;
}

/** The service's own words from a failed reply body, for a refused tier change. */
export function serviceMessageOf(error: unknown): string | null {
  const body = (error as { body?: unknown } | null)?.body;
  if (typeof body !== "object" || body === null) return null;
  const { message, errmsg } = body as { message?: unknown; errmsg?: unknown };
  for (const text of [message, errmsg]) {
    if (typeof text === "string" && text.trim() !== "") return text.trim();
  }
  return null;
}
