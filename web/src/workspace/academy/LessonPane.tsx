import { useTranslation } from "react-i18next";
import type { AcademyLesson, AcademyLessonSummary } from "../../api/types";
import { Button, Icon, LoadingState } from "../../ui";
import { twoDigits } from "./academyRules";

interface LessonPaneProps {
  lessons: readonly AcademyLessonSummary[];
  version: string | undefined;
  catalogLoading: boolean;
  slug: string | null;
  lesson: AcademyLesson | null;
  lessonLoading: boolean;
  completed: ReadonlySet<string>;
  completing: boolean;
  errorText: string;
  onSelect: (slug: string) => void;
  onRetry: () => void;
  onComplete: () => void;
  onOpenLab: (seed: string) => void;
}

/** The learning path beside the open lesson. */
export function LessonPane(props: LessonPaneProps) {
  const { t } = useTranslation();
  const { lessons, version, catalogLoading, slug, completed, onSelect } = props;
  return (
    <div className="academy-lessons">
      <nav className="academy-path" aria-label={t("academy:lessons")}>
        {catalogLoading && lessons.length === 0 ? (
          <LoadingState label={t("common:normal.loading")} />
        ) : lessons.length === 0 ? (
          <p className="academy-muted">{t("academy:loadError")}</p>
        ) : (
          <ol>
            {lessons.map((item, index) => {
              const done = completed.has(item.slug);
              return (
                <li key={item.slug}>
                  <button
                    type="button"
                    className={
                      item.slug === slug ? "academy-path-item is-active" : "academy-path-item"
                    }
                    aria-current={item.slug === slug ? "true" : undefined}
                    onClick={() => onSelect(item.slug)}
                  >
                    <span className={done ? "academy-path-number is-done" : "academy-path-number"}>
                      {done ? <Icon name="check" size={14} /> : twoDigits(index + 1)}
                    </span>
                    <span className="academy-path-text">
                      <strong>{item.title}</strong>
                      <small>
                        {t(`academy:level.${item.level}`, { defaultValue: item.level })} ·{" "}
                        {t("academy:minutes", { n: item.minutes })}
                      </small>
                    </span>
                  </button>
                </li>
              );
            })}
          </ol>
        )}
        {version && <p className="academy-version">{t("academy:contentVersion", { version })}</p>}
      </nav>
      <LessonBody {...props} />
    </div>
  );
}

function LessonBody({
  lesson,
  lessonLoading,
  catalogLoading,
  completed,
  completing,
  errorText,
  onRetry,
  onComplete,
  onOpenLab,
}: LessonPaneProps) {
  const { t } = useTranslation();
  if (!lesson) {
    if (lessonLoading || catalogLoading) {
      return (
        <article className="academy-lesson">
          <LoadingState label={t("common:normal.loading")} />
        </article>
      );
    }
    return (
      <article className="academy-lesson academy-lesson-missing" role="alert">
        <p>{errorText || t("academy:loadError")}</p>
        <Button onClick={onRetry}>{t("academy:retry")}</Button>
      </article>
    );
  }
  const done = completed.has(lesson.slug);
  return (
    <article className="academy-lesson">
      <header>
        <p className="section-kicker">
          {t(`academy:level.${lesson.level}`, { defaultValue: lesson.level })} ·{" "}
          {t("academy:minutes", { n: lesson.minutes })}
        </p>
        <span className="academy-lesson-order" aria-hidden="true">
          {twoDigits(lesson.order)}
        </span>
        <h2>{lesson.title}</h2>
        <p>{lesson.summary}</p>
      </header>
      <section className="academy-outcome">
        <h3>{t("academy:outcome")}</h3>
        <p>{lesson.outcome}</p>
      </section>
      <ol className="academy-chapters">
        {lesson.chapters.map((chapter, index) => (
          <li key={index}>
            <span className="academy-chapter-number">{twoDigits(index + 1)}</span>
            <div>
              <h3>{chapter.title}</h3>
              <p>{chapter.body}</p>
            </div>
          </li>
        ))}
      </ol>
      <section className="academy-checklist">
        <h3>{t("academy:checklist")}</h3>
        <ul>
          {lesson.checklist.map((item, index) => (
            <li key={index}>
              <Icon name="check" size={14} />
              <span>{item}</span>
            </li>
          ))}
        </ul>
      </section>
      <section className="academy-practice">
        <p className="section-kicker">{t("academy:practice")}</p>
        <h3>{lesson.practiceTitle}</h3>
        <p>{lesson.practiceBrief}</p>
        <Button
          variant="primary"
          icon="spark"
          onClick={() => onOpenLab(lesson.promptStarter || lesson.practicePlaceholder)}
        >
          {t("academy:openLab")}
        </Button>
      </section>
      <footer className="academy-lesson-footer">
        <Button icon="check" disabled={done} busy={completing} onClick={onComplete}>
          {done ? t("academy:completed") : t("academy:markComplete")}
        </Button>
        {errorText && (
          <p className="academy-error" role="alert">
            {errorText}
          </p>
        )}
      </footer>
    </article>
  );
}
