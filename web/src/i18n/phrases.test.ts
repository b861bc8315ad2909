import { describe, expect, it } from "vitest";
import { phrasesOf } from "./phrases";

describe("phrasesOf", () => {
  it.each([
    ["ja", "メールアドレス", ["メールアドレス"]],
    [
      "ja",
      "0 件のクラウド作品を同期しました。",
      ["0", " ", "件の", "クラウド", "作品を", "同期しました。"],
    ],
    [
      "ja",
      "インターフェースとサーバーのメッセージにこの言語を使います。",
      ["インターフェースと", "サーバーの", "メッセージにこの", "言語を", "使います。"],
    ],
    ["ja", "3Dアニメーション", ["3D", "アニメーション"]],
    ["Hans", "已同步 10 个云端作品。", ["已", "同步", " ", "10", " ", "个", "云", "端", "作品。"]],
    ["de", "Verwendet diese Sprache.", ["Verwendet diese Sprache."]],
    ["en", "", [""]],
  ])("%s: %s", (language, text, phrases) => {
    expect(phrasesOf(text, language)).toEqual(phrases);
    expect(phrasesOf(text, language).join("")).toBe(text);
  });
});
