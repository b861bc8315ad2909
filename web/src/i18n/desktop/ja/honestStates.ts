import type { DesktopTexts } from "../../texts";

// What a screen says instead of acting silently: a price that rose after it was confirmed, pasted
// text cut at a field's limit, a cast that has no room left.
export default {
  desktop: {
    episodeBudget: {
      priceRose_one:
        "価格が {{count}} クレジットに上がりました。まだ課金されていません。続けるにはもう一度「確定」を押してください。",
      priceRose_other:
        "価格が {{count}} クレジットに上がりました。まだ課金されていません。続けるにはもう一度「確定」を押してください。",
    },
    textLimit: {
      cut_one: "テキストが長すぎます。末尾の {{count}} 文字を切り捨てました。",
      cut_other: "テキストが長すぎます。末尾の {{count}} 文字を切り捨てました。",
    },
    castLimit: {
      full_one: "キャストがいっぱいです。現在のプランで保存できるのは {{count}} 人までです。",
      full_other: "キャストがいっぱいです。現在のプランで保存できるのは {{count}} 人までです。",
    },
  },
} satisfies DesktopTexts;
