import { useEffect } from "react";
import { useTranslation } from "react-i18next";
import {
  getAcademyCatalog,
  getAcademyLesson,
  getAcademyProgress,
  getAcademyPromptQuota,
} from "../../api";
import { currentApiLanguage } from "../../i18n";
import { useServiceRead, useShellSession } from "../../ui";
import { isSendableSlug, sortedLessons } from "./academyRules";

/**
 * The academy's reads. Each key names the language (and the session, through the read hook), so
 * an answer begun before a language switch or a sign-out is dropped instead of landing last.
 */
export function useAcademyData(selected: string | null) {
  const { i18n } = useTranslation();
  const session = useShellSession();
  const language = i18n.language;
  const catalog = useServiceRead(["academy-catalog", language], () =>
    getAcademyCatalog(currentApiLanguage()),
  );
  const lessons = sortedLessons(catalog.data);
  // The chosen lesson while the catalog (in this language) still has it, else the first one.
  const slug = lessons.find((item) => item.slug === selected)?.slug ?? lessons[0]?.slug ?? null;
  const sendable = slug !== null && isSendableSlug(slug);
  const lesson = useServiceRead(sendable ? ["academy-lesson", slug, language] : null, () =>
    getAcademyLesson(slug ?? "", currentApiLanguage()),
  );
  const progress = useServiceRead(["academy-progress"], getAcademyProgress, {
    enabled: session.connected,
  });
  const quota = useServiceRead(["academy-quota"], getAcademyPromptQuota, {
    enabled: session.connected,
  });

  useReportedFailure(catalog.error);
  useReportedFailure(lesson.error);
  useReportedFailure(progress.error);
  useReportedFailure(quota.error);

  return {
    catalog,
    lessons,
    slug,
    lesson,
    progress,
    quota,
    unsendableSlug: slug !== null && !sendable,
  };
}

/** Each new failure of a read goes to the shared error handler once. */
function useReportedFailure(error: unknown) {
  const { onError } = useShellSession();
  useEffect(() => {
    if (error) onError(error);
  }, [error, onError]);
}
