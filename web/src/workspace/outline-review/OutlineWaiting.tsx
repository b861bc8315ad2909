import { useTranslation } from "react-i18next";
import type { WorkspaceProject } from "../../api/models";
import { waitingLogline } from "./outlineEdits";

const beats = [
  { id: "slate", note: "slateNote" },
  { id: "lights", note: "lightsNote" },
  { id: "card", note: "cardNote" },
] as const;

/** While the outline is being written: the set is being changed. */
export function OutlineWaiting({ project }: { project: WorkspaceProject }) {
  const { t } = useTranslation();
  const logline = waitingLogline(project.logline);
  return (
    <section className="outline-waiting">
      <p className="section-kicker">{t("outlineWaiting.kicker")}</p>
      <h2>{t("outlineWaiting.hero")}</h2>
      <ol className="outline-beats" aria-label={t("outlineWaiting.beats")}>
        {beats.map((beat, index) => (
          <li
            key={beat.id}
            className={index === 0 ? "outline-beat is-current" : "outline-beat"}
            aria-current={index === 0 ? "step" : undefined}
          >
            <span className="outline-beat-label">{t(`outlineWaiting.${beat.id}`)}</span>
            <span className="outline-beat-note">{t(`outlineWaiting.${beat.note}`)}</span>
          </li>
        ))}
      </ol>
      <p className="outline-waiting-status" role="status" aria-busy="true">
        {t("drama:outline.waiting")}
      </p>
      <h3 className="outline-waiting-title">{project.title}</h3>
      {logline && <p className="outline-waiting-logline">{logline}</p>}
      <p className="outline-waiting-foot">{t("outlineWaiting.foot")}</p>
    </section>
  );
}
