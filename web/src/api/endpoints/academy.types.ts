// Records of the academy and prompt lab endpoints.
// Service records are held as sent; only the fields the page reads are named.

export interface AcademyLessonSummary {
  slug: string;
  title: string;
  order: number;
  level: string;
  minutes: number;
  summary: string;
}

export interface AcademyCatalog {
  title?: string;
  subtitle?: string;
  version?: string;
  lessons: AcademyLessonSummary[];
}

export interface AcademyLesson {
  slug: string;
  title: string;
  summary: string;
  outcome: string;
  level: string;
  minutes: number;
  order: number;
  chapters: { title: string; body: string }[];
  checklist: string[];
  practiceTitle: string;
  practiceBrief: string;
  practicePlaceholder: string;
  promptStarter: string;
}

export interface AcademyProgress {
  items: { lessonSlug: string; completedAt: string | null; progressPct: number }[];
  completedCount: number;
  totalCount: number;
}

export interface PromptQuota {
  requiresMembership: boolean;
  memberLevel: number;
  remaining: number;
  limit: number;
}

export interface PromptLabShot {
  shot: number;
  beat: string;
  durationSec: number;
  camera: string;
  action: string;
  audio?: string;
}

export interface PromptLabResult {
  title: string;
  displayPrompt: string;
  productionPrompt: string;
  shotPlan: PromptLabShot[];
  quota: PromptQuota;
}
