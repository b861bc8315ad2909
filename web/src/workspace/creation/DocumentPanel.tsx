import { IconButton } from "../../ui";
import { episodeLengths } from "./options";
import { mergeUp, restore, setLength, skip, split, unusedChapters } from "./chapterMapping";
import type { CreationFormModel } from "./useCreationForm";

/** An imported document and how its chapters become episodes (signed in, adapting a story). */
export function DocumentPanel({ form }: { form: CreationFormModel }) {
  const { t, state, connected } = form;
  if (!connected) return <p className="creation-help">{t("desktop:novelImport.signedOutHint")}</p>;

  const document = state.document;
  if (!document) {
    return (
      <div className="creation-document is-empty">
        <p className="creation-help">{t("desktop:novelImport.missingSource")}</p>
        <button
          type="button"
          className="secondary-button"
          disabled={form.busy.parsing}
          onClick={() => void form.importFile()}
        >
          {form.busy.parsing ? t("drama:import.parsing") : t("drama:import.pickFile")}
        </button>
      </div>
    );
  }

  const mapping = state.mapping;
  const chapters = document.chapters ?? [];
  const titleOf = (idx: number) => chapters.find((chapter) => chapter.idx === idx);
  const unused = unusedChapters(chapters, mapping);
  return (
    <section className="creation-document has-document" aria-label={t("drama:mapping.title")}>
      <header className="creation-document-head">
        <div>
          <strong>{document.fileName}</strong>
          <span>{t("drama:import.charCount", { count: document.totalChars ?? 0 })}</span>
        </div>
        <IconButton icon="x" label={t("drama:import.removeDocument")} onClick={form.dropDocument} />
      </header>
      <div className="creation-mapping-head">
        <h3>{t("drama:mapping.title")}</h3>
        <span>
          {t("drama:mapping.stats", {
            chapters: t("drama:mapping.chapterCount", { count: chapters.length }),
            episodes: t("drama:mapping.episodeCount", { count: mapping.episodes.length }),
          })}
        </span>
      </div>
      {mapping.episodes.length === 0 && (
        <p className="creation-help">{t("drama:mapping.emptyHint")}</p>
      )}
      <ol className="creation-episodes">
        {mapping.episodes.map((episode, index) => (
          <li key={`${index}-${episode.join(".")}`} className="creation-episode">
            <div className="creation-episode-head">
              <strong>{t("desktop:studio.episodeN", { n: index + 1 })}</strong>
              <select
                aria-label={t("drama:create.lengthLabel")}
                value={mapping.lengths[index] ?? state.episodeLength}
                onChange={(event) => form.setMapping(setLength(mapping, index, event.target.value))}
              >
                {episodeLengths.map((length) => (
                  <option key={length.value} value={length.value}>
                    {t(length.labelKey)}
                  </option>
                ))}
              </select>
            </div>
            <ul className="creation-chapters">
              {episode.map((idx) => (
                <li key={idx} className="creation-chapter">
                  {titleOf(idx)?.title ?? idx}
                  <span>
                    {t("drama:mapping.charCount", { count: titleOf(idx)?.charCount ?? 0 })}
                  </span>
                </li>
              ))}
            </ul>
            <div className="creation-episode-actions">
              <button
                type="button"
                className="secondary-button"
                disabled={index === 0}
                onClick={() => form.setMapping(mergeUp(mapping, index))}
              >
                {t("drama:mapping.mergeUp")}
              </button>
              <button
                type="button"
                className="secondary-button"
                disabled={episode.length < 2}
                onClick={() => form.setMapping(split(mapping, index))}
              >
                {t("drama:mapping.split")}
              </button>
              <button
                type="button"
                className="secondary-button"
                onClick={() => form.setMapping(skip(mapping, index))}
              >
                {t("drama:mapping.skip")}
              </button>
            </div>
          </li>
        ))}
      </ol>
      {unused.length > 0 && (
        <div className="creation-unused">
          <h4>{t("drama:mapping.unusedTitle")}</h4>
          <ul className="creation-chapters">
            {unused.map((chapter) => (
              <li key={chapter.idx} className="creation-chapter">
                {chapter.title}
                <button
                  type="button"
                  className="secondary-button is-small"
                  onClick={() =>
                    form.setMapping(restore(mapping, chapter.idx, state.episodeLength))
                  }
                >
                  {t("drama:mapping.restore")}
                </button>
              </li>
            ))}
          </ul>
        </div>
      )}
    </section>
  );
}
