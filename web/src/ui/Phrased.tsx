import { Fragment } from "react";
import { useTranslation } from "react-i18next";
import { breaksByPhrase, phrasesOf } from "../i18n";

/**
 * A text whose lines break only between phrases in Chinese and Japanese (see `phrasesOf`); in
 * other languages the text as it is.
 */
export function Phrased({ text }: { text: string }) {
  const { i18n } = useTranslation();
  const language = i18n.resolvedLanguage ?? i18n.language;
  if (!breaksByPhrase(language)) return <>{text}</>;
  return (
    <span className="phrased">
      {phrasesOf(text, language).map((phrase, index) => (
        <Fragment key={index}>
          {index > 0 && <wbr />}
          {phrase}
        </Fragment>
      ))}
    </span>
  );
}
