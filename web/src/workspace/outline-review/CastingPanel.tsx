import { useTranslation } from "react-i18next";
import type { ProjectCharacter } from "../../api/models";
import type { CastCharacter } from "../../api/types";
import { takenElsewhere } from "./outlineEdits";

export interface CastingPanelProps {
  characters: readonly ProjectCharacter[];
  roster: readonly CastCharacter[];
  busy: boolean;
  onAssign: (characterId: number, castCharacterId: number | null) => void;
  onManageCharacters: () => void;
}

/** The story's characters, each cast from the user's library or left to AI. */
export function CastingPanel({
  characters,
  roster,
  busy,
  onAssign,
  onManageCharacters,
}: CastingPanelProps) {
  const { t } = useTranslation();
  return (
    <section className="outline-panel casting-panel">
      <header className="outline-panel-header">
        <div>
          <p className="section-kicker">{t("drama:casting.title")}</p>
          <h3>{t("drama:casting.headline", { count: characters.length })}</h3>
          <p className="outline-panel-hint">{t("drama:casting.subline")}</p>
        </div>
        <button type="button" className="secondary-button" onClick={onManageCharacters}>
          {t("drama:cast.edit.title")}
        </button>
      </header>
      {roster.length === 0 && (
        <p className="outline-casting-empty">{t("drama:casting.emptyRosterHint")}</p>
      )}
      <ul className="outline-casting-list">
        {characters.map((character) => {
          const taken = takenElsewhere(characters, character.id);
          const role =
            character.role === "protagonist"
              ? t("drama:casting.protagonist")
              : character.description;
          return (
            <li key={character.id} className="outline-casting-row">
              <div className="outline-casting-who">
                <span className="casting-name">{character.name}</span>
                <span className="outline-casting-role" title={role}>
                  {role}
                </span>
              </div>
              <select
                aria-label={t("drama:casting.sheetTitle", { name: character.name })}
                value={character.castCharacterId != null ? String(character.castCharacterId) : ""}
                disabled={busy}
                onChange={(event) =>
                  onAssign(character.id, event.target.value ? Number(event.target.value) : null)
                }
              >
                <option value="">{t("drama:casting.aiGhost")}</option>
                {roster.map((cast) => (
                  <option key={cast.id} value={String(cast.id)} disabled={taken.has(cast.id)}>
                    {cast.name}
                  </option>
                ))}
              </select>
            </li>
          );
        })}
      </ul>
    </section>
  );
}
