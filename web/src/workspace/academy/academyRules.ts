import type {
  AcademyCatalog,
  AcademyLessonSummary,
  AcademyProgress,
  PromptQuota,
} from "../../api/types";

/** The academy shows either its lessons or the prompt lab. */
export type AcademyMode = "lessons" | "prompt";
export type LabRatio = "9:16" | "16:9";
export const labDurations = [5, 10, 15, 30] as const;
export const labRatios: readonly LabRatio[] = ["9:16", "16:9"];
export const startingDuration = 15;
export const startingRatio: LabRatio = "9:16";
export const ideaLimit = 1200;
export const shortestIdea = 4;
/** Members from this level on may use the lab. */
export const labMemberLevel = 2;

export function sortedLessons(catalog: AcademyCatalog | undefined): AcademyLessonSummary[] {
  return [...(catalog?.lessons ?? [])].sort((a, b) => a.order - b.order);
}

export function completedSlugs(progress: AcademyProgress | undefined): Set<string> {
  return new Set(
    (progress?.items ?? [])
      .filter((item) => !!item.completedAt || (item.progressPct ?? 0) >= 100)
      .map((item) => item.lessonSlug),
  );
}

export interface ProgressSummary {
  done: number;
  total: number;
  percent: number;
}

export function progressSummary(
  progress: AcademyProgress | undefined,
  lessonCount: number,
): ProgressSummary {
  const done =
    typeof progress?.completedCount === "number"
      ? progress.completedCount
      : completedSlugs(progress).size;
  const total = typeof progress?.totalCount === "number" ? progress.totalCount : lessonCount;
  const percent = total > 0 ? Math.min(100, Math.round((done / total) * 100)) : 0;
  return { done, total, percent };
}

/** Two-digit position: 1 → "01". */
export const twoDigits = (n: number) => String(n).padStart(2, "0");

export type LabAccess = "signedOut" | "upgrade" | "open";

export function labAccess(connected: boolean, quota: PromptQuota | undefined): LabAccess {
  if (!connected) return "signedOut";
  if (quota && (quota.requiresMembership || (quota.memberLevel ?? 0) < labMemberLevel)) {
    return "upgrade";
  }
  return "open";
}

/**
 * The relay only passes lesson tokens of letters, digits, "-", "." and "_" (and an encoded "/")
 * up to 160 bytes; any other slug is refused here instead of being sent to fail.
 */
export function isSendableSlug(slug: string): boolean {
  const encoded = encodeURIComponent(slug);
  return encoded.length > 0 && encoded.length <= 160 && /^(?:[A-Za-z0-9._-]|%2F)+$/.test(encoded);
}

export function academyIdempotencyKey(): string {
  const uuid = globalThis.crypto?.randomUUID?.();
  if (uuid) return `academy-${uuid}`;
  const tail = Array.from({ length: 8 }, () => Math.floor(Math.random() * 36).toString(36)).join(
    "",
  );
  return `academy-${Date.now()}-${tail}`;
}
