import { forwardRef } from "react";
import { Icon, httpsUrl, moveByArrows, useRadioTabStop } from "../../ui";
import type { ClipForm } from "./useClipForm";
import { isPendingCharacter, isReadyCharacter } from "./clipRules";

/** Who stars: the user's ready actors, those still being drawn, and making a new one. */
export const SubjectStep = forwardRef<HTMLElement, { form: ClipForm }>(function SubjectStep(
  { form },
  ref,
) {
  const { t, sources, castFull, nudge, selectedId } = form;
  const ownLabel = castFull ? t("drama:clip.castManage") : t("drama:clip.ownPhoto");
  const shown = sources.cast.filter((c) => isReadyCharacter(c) || isPendingCharacter(c));
  const group = useRadioTabStop<HTMLDivElement>();
  return (
    <section ref={ref} className={nudge === "cast" ? "clip-step is-nudged" : "clip-step"}>
      <h3 className="clip-step-title">{t("drama:clip.subjectStep")}</h3>
      <div
        ref={group}
        className="clip-cast-list"
        role="radiogroup"
        aria-label={t("drama:clip.subjectStep")}
        onKeyDown={moveByArrows}
      >
        <button
          type="button"
          className="clip-cast-card is-own"
          onClick={() => (castFull ? form.manageCast() : form.openCastCreator(null))}
        >
          <span className="clip-cast-portrait" aria-hidden="true">
            <Icon name={castFull ? "cast" : "plus"} size={20} />
          </span>
          <span className="clip-cast-name">{ownLabel}</span>
        </button>
        {shown.map((character) => {
          const pending = isPendingCharacter(character);
          const portrait = httpsUrl(character.imageUrl);
          return (
            <button
              key={character.id}
              type="button"
              role="radio"
              aria-checked={!pending && character.id === selectedId}
              className={pending ? "clip-cast-card is-pending" : "clip-cast-card"}
              disabled={pending}
              onClick={() => form.setSelectedId(character.id)}
            >
              <span className="clip-cast-portrait" aria-hidden="true">
                {portrait && !pending ? (
                  <img src={portrait} alt="" />
                ) : (
                  <Icon name="cast" size={20} />
                )}
              </span>
              <span className="clip-cast-name">{character.name}</span>
              {pending && <small>{t("drama:cast.card.drawing")}</small>}
            </button>
          );
        })}
      </div>
      {!sources.castLoading && sources.cast.length === 0 && (
        <p className="clip-hint">{t("drama:clip.castEmptyHint", { label: ownLabel })}</p>
      )}
      {castFull && <p className="clip-hint">{t("drama:clip.castFullBody")}</p>}
    </section>
  );
});
