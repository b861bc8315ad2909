import { useTranslation } from "react-i18next";
import type { AcademyCatalog } from "../../api/types";
import type { AcademyMode, ProgressSummary } from "./academyRules";

interface AcademyHeaderProps {
  catalog: AcademyCatalog | undefined;
  connected: boolean;
  summary: ProgressSummary;
  mode: AcademyMode;
  onLessons: () => void;
  onLab: () => void;
}

export function AcademyHeader({
  catalog,
  connected,
  summary,
  mode,
  onLessons,
  onLab,
}: AcademyHeaderProps) {
  const { t } = useTranslation();
  return (
    <header className="academy-header">
      <div className="academy-heading">
        <p className="section-kicker">{t("academy:eyebrow")}</p>
        <h1>{catalog?.title || t("academy:entryTitle")}</h1>
        <p className="academy-subtitle">{catalog?.subtitle || t("academy:entrySubtitle")}</p>
        {connected ? (
          <div className="academy-progress">
            <div
              className="academy-progress-bar"
              role="progressbar"
              aria-valuemin={0}
              aria-valuemax={100}
              aria-valuenow={summary.percent}
              aria-label={t("academy:progress", { done: summary.done, count: summary.total })}
            >
              <span style={{ width: `${summary.percent}%` }} />
            </div>
            <span>{t("academy:progress", { done: summary.done, count: summary.total })}</span>
          </div>
        ) : (
          <p className="academy-progress-hint">{t("academy:lab.signInForQuota")}</p>
        )}
      </div>
      <div className="academy-mode-switch" role="group">
        <button
          type="button"
          className={mode === "lessons" ? "is-active" : ""}
          aria-pressed={mode === "lessons"}
          onClick={onLessons}
        >
          {t("academy:lessons")}
        </button>
        <button
          type="button"
          className={mode === "prompt" ? "is-active" : ""}
          aria-pressed={mode === "prompt"}
          onClick={onLab}
        >
          {t("academy:lab.title")}
        </button>
      </div>
    </header>
  );
}
