import { useTranslation } from "react-i18next";
import { changeUiLanguage, normalizeUiLanguage, uiLanguages } from "../i18n";
import { Phrased } from "../ui";

/** The interface language picker; a language that fails to load goes to `onFailure`. */
export function LanguageRow({ onFailure }: { onFailure: (failure: unknown) => void }) {
  const { t, i18n } = useTranslation(["desktop", "common", "mine"]);
  const language = normalizeUiLanguage(i18n.resolvedLanguage ?? i18n.language);
  return (
    <div className="account-settings-row">
      <div>
        <strong>{t("account.language")}</strong>
        <p>
          <Phrased text={t("account.languageDesc")} />
        </p>
      </div>
      <select
        aria-label={t("account.language")}
        value={language}
        onChange={(event) =>
          void changeUiLanguage(normalizeUiLanguage(event.target.value)).catch(onFailure)
        }
      >
        {uiLanguages.map((entry) => (
          <option key={entry.code} value={entry.code}>
            {entry.nativeName}
          </option>
        ))}
      </select>
    </div>
  );
}
