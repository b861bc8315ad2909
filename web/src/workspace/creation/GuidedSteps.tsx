import { useEffect, useRef, useState, type ReactNode, type RefObject } from "react";
import { httpsUrl, Icon, moveByArrows, useRadioTabStop } from "../../ui";
import { guidedCastChoices } from "./formModel";
import { IdeaField } from "./IdeaFields";
import { genrePresets, genrePreview } from "./options";
import type { CreationFormModel } from "./useCreationForm";

interface GuidedStepsProps {
  form: CreationFormModel;
  ideaRef: RefObject<HTMLTextAreaElement | null>;
}

const stepFocusDelayMs = 80;

/** The guided face: a genre, an optional lead and the scene line, one step at a time. */
export function GuidedSteps({ form, ideaRef }: GuidedStepsProps) {
  const { t, state, step, furthestStep } = form;
  const headings = useRef<(HTMLButtonElement | null)[]>([]);

  // After a step change the step's heading scrolls into view and takes the focus (the scene
  // field on the last step).
  useEffect(() => {
    const timer = setTimeout(() => {
      const heading = headings.current[step];
      if (!heading) return;
      const body = heading.closest(".creation-body");
      if (body) {
        const offset = heading.getBoundingClientRect().top - body.getBoundingClientRect().top;
        body.scrollTop += offset - 8;
      }
      (step === 2 ? ideaRef.current : heading)?.focus();
    }, stepFocusDelayMs);
    return () => clearTimeout(timer);
  }, [step, ideaRef]);

  const lead = state.castCharacter;
  const summaries = [
    state.genre ? t(`drama:genre.items.${state.genre}.label`) : t("drama:genre.freeform"),
    !state.useCast
      ? t("drama:firstShot.aiImagineTitle")
      : lead?.name || t("drama:series.newDramaWithCast"),
    state.idea.trim(),
  ];
  const titles = [
    t("drama:genre.stepTitle"),
    t("drama:firstShot.pickAnyOptional"),
    t("drama:firstShot.sceneTitle"),
  ];
  const contents: ReactNode[] = [
    <GenreStep key="genre" form={form} />,
    <CastStep key="cast" form={form} />,
    <IdeaField key="scene" form={form} ideaRef={ideaRef} />,
  ];

  return (
    <ol className="creation-steps">
      {titles.map((title, index) => (
        <li key={title} className={index === step ? "creation-step is-open" : "creation-step"}>
          <button
            type="button"
            ref={(element) => {
              headings.current[index] = element;
            }}
            className="creation-step-head"
            aria-expanded={index === step}
            disabled={index > furthestStep}
            onClick={() => form.goToStep(index)}
          >
            <span className="creation-step-number">{index + 1}</span>
            <span className="creation-step-title">{title}</span>
            {index !== step && index <= furthestStep && (
              <span className="creation-step-summary">{summaries[index]}</span>
            )}
          </button>
          {index === step && <div className="creation-step-body">{contents[index]}</div>}
        </li>
      ))}
    </ol>
  );
}

function GenreStep({ form }: { form: CreationFormModel }) {
  const { t, state } = form;
  const group = useRadioTabStop<HTMLDivElement>();
  return (
    <>
      <p className="creation-help">{t("drama:genre.stepSub")}</p>
      <div
        ref={group}
        className="creation-genres"
        role="radiogroup"
        aria-label={t("drama:genre.stepTitle")}
        onKeyDown={moveByArrows}
      >
        {genrePresets.map((preset) => (
          <GenreCard
            key={preset.key}
            selected={state.genre === preset.key}
            picture={genrePreview(preset.key)}
            label={t(`drama:genre.items.${preset.key}.label`)}
            description={t(`drama:genre.items.${preset.key}.desc`)}
            onChoose={() =>
              form.update({
                genre: preset.key,
                episodeLength: preset.episodeLength,
                aspectRatio: "9:16",
              })
            }
          />
        ))}
        <GenreCard
          selected={state.genre === null}
          label={t("drama:genre.freeform")}
          description={t("drama:genre.freeformDesc")}
          onChoose={() => form.update({ genre: null })}
        />
      </div>
    </>
  );
}

interface GenreCardProps {
  selected: boolean;
  picture?: string;
  label: string;
  description: string;
  onChoose: () => void;
}

function GenreCard({ selected, picture, label, description, onChoose }: GenreCardProps) {
  const [failed, setFailed] = useState(false);
  return (
    <button
      type="button"
      role="radio"
      aria-checked={selected}
      className={selected ? "creation-genre is-active" : "creation-genre"}
      onClick={onChoose}
    >
      {picture && !failed ? (
        <img src={picture} alt="" loading="lazy" onError={() => setFailed(true)} />
      ) : (
        <span className="creation-genre-fallback" aria-hidden="true">
          <Icon name={picture ? "image" : "spark"} size={22} />
        </span>
      )}
      <strong>{label}</strong>
      <span>{description}</span>
      {selected && (
        <span className="creation-genre-check" aria-hidden="true">
          <Icon name="check" size={14} />
        </span>
      )}
    </button>
  );
}

function CastStep({ form }: { form: CreationFormModel }) {
  const { t, state } = form;
  const choices = guidedCastChoices(form.castList);
  const chosenId = state.useCast ? state.castCharacter?.id : undefined;
  const group = useRadioTabStop<HTMLDivElement>();
  return (
    <>
      <div
        ref={group}
        className="creation-cast"
        role="radiogroup"
        aria-label={t("drama:firstShot.pickAnyOptional")}
        onKeyDown={moveByArrows}
      >
        <button
          type="button"
          role="radio"
          aria-checked={!state.useCast}
          className={!state.useCast ? "creation-cast-card is-active" : "creation-cast-card"}
          onClick={() => form.update({ useCast: false, castCharacter: null })}
        >
          <span className="creation-genre-fallback" aria-hidden="true">
            <Icon name="spark" size={22} />
          </span>
          <strong>{t("drama:firstShot.aiImagineTitle")}</strong>
        </button>
        {choices.map((character) => (
          <button
            key={character.id}
            type="button"
            role="radio"
            aria-checked={chosenId === character.id}
            className={
              chosenId === character.id ? "creation-cast-card is-active" : "creation-cast-card"
            }
            onClick={() =>
              chosenId === character.id
                ? form.update({ useCast: false, castCharacter: null })
                : form.update({ useCast: true, castCharacter: character })
            }
          >
            <CastPortrait url={character.imageUrl} />
            <strong>{character.name || t("drama:series.newDramaWithCast")}</strong>
          </button>
        ))}
      </div>
      <p className="creation-help">{t("drama:firstShot.starAutoHint")}</p>
    </>
  );
}

/** A cast character's portrait when its address passes the https check, else an icon. */
function CastPortrait({ url }: { url: string | null | undefined }) {
  const picture = httpsUrl(url);
  if (!picture) {
    return (
      <span className="creation-genre-fallback" aria-hidden="true">
        <Icon name="cast" size={22} />
      </span>
    );
  }
  return <img src={picture} alt="" loading="lazy" />;
}
