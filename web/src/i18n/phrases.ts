import { localeOf } from "./intl";

// Chinese and Japanese write without spaces, so a line may break between any two characters:
// "メールアドレ / ス", "同期しまし / た。". Lines break between phrases instead: the words the
// language's segmenter finds, with Japanese particles and endings (hiragana), split katakana
// words and closing punctuation kept with what they follow.

const hiragana = /^[\p{Script=Hiragana}ー]+$/u;
const katakanaEnd = /[\p{Script=Katakana}ー]$/u;
const katakanaStart = /^[\p{Script=Katakana}ー]/u;
const closing = /^[\p{Pe}\p{Pf}\p{Po}ー]+$/u;

const segmenters = new Map<string, Intl.Segmenter>();

function segmenterOf(locale: string): Intl.Segmenter {
  let segmenter = segmenters.get(locale);
  if (!segmenter) {
    segmenter = new Intl.Segmenter(locale, { granularity: "word" });
    segmenters.set(locale, segmenter);
  }
  return segmenter;
}

/** True for the interface languages whose lines break between phrases. */
export function breaksByPhrase(language: unknown): boolean {
  return /^(ja|zh)\b/.test(localeOf(language));
}

function joinsPrevious(previous: string, segment: string, japanese: boolean): boolean {
  if (/^\s/.test(segment) || /\s$/.test(previous)) return false;
  if (closing.test(segment)) return true;
  if (!japanese) return false;
  return hiragana.test(segment) || (katakanaEnd.test(previous) && katakanaStart.test(segment));
}

/** The text cut into the pieces a line may break between; other languages keep it whole. */
export function phrasesOf(text: string, language: unknown): string[] {
  if (!breaksByPhrase(language) || typeof Intl.Segmenter !== "function") return [text];
  const locale = localeOf(language);
  const japanese = locale.startsWith("ja");
  const phrases: string[] = [];
  for (const { segment } of segmenterOf(locale).segment(text)) {
    const last = phrases.length - 1;
    if (last >= 0 && joinsPrevious(phrases[last], segment, japanese)) phrases[last] += segment;
    else phrases.push(segment);
  }
  return phrases;
}
