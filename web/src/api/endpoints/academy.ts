import { currentApiLanguage } from "../../i18n";
import { apiGet, apiPost, apiPut } from "../commands";
import { unwrapApiResult } from "../errors";
import type {
  AcademyCatalog,
  AcademyLesson,
  AcademyProgress,
  PromptLabResult,
  PromptQuota,
} from "../types";
import { encoded, type Fields } from "./reading";

const ACADEMY = "v1/tobrel/academy";

export async function getAcademyCatalog(lang = currentApiLanguage()): Promise<AcademyCatalog> {
  return unwrapApiResult(await apiGet(`${ACADEMY}/catalog?lang=${encoded(lang)}`));
}

export async function getAcademyLesson(
  slug: string,
  lang = currentApiLanguage(),
): Promise<AcademyLesson> {
  return unwrapApiResult(await apiGet(`${ACADEMY}/lessons/${encoded(slug)}?lang=${encoded(lang)}`));
}

export async function getAcademyProgress(): Promise<AcademyProgress> {
  return unwrapApiResult(await apiGet(`${ACADEMY}/progress`));
}

export async function putAcademyLessonProgress(
  slug: string,
  completed: boolean,
  progressPct: number,
): Promise<unknown> {
  const path = `${ACADEMY}/lessons/${encoded(slug)}/progress`;
  return unwrapApiResult(await apiPut(path, { completed, progressPct }));
}

export async function getAcademyPromptQuota(): Promise<PromptQuota> {
  return unwrapApiResult(await apiGet(`${ACADEMY}/prompt/quota`));
}

export interface PromptLabRequest {
  durationSec: number;
  idea: string;
  idempotencyKey: string;
  lang: string;
  lessonSlug?: string | null;
  ratio: string;
}

export async function postAcademyPromptGenerate(body: PromptLabRequest): Promise<PromptLabResult> {
  const sent: Fields = {
    durationSec: body.durationSec,
    idea: body.idea,
    idempotencyKey: body.idempotencyKey,
    lang: body.lang,
  };
  if (body.lessonSlug) sent.lessonSlug = body.lessonSlug;
  sent.ratio = body.ratio;
  return unwrapApiResult(await apiPost(`${ACADEMY}/prompt/generate`, sent));
}
