import type { DesktopTexts } from "../../texts";

// What a screen says instead of acting silently: a price that rose after it was confirmed, pasted
// text cut at a field's limit, a cast that has no room left.
export default {
  desktop: {
    episodeBudget: {
      priceRose_one: "價格已上漲至 {{count}} 點數。尚未扣費：再次點選「確認」繼續。",
      priceRose_other: "價格已上漲至 {{count}} 點數。尚未扣費：再次點選「確認」繼續。",
    },
    textLimit: {
      cut_one: "文字過長：末尾 {{count}} 個字元已被截去。",
      cut_other: "文字過長：末尾 {{count}} 個字元已被截去。",
    },
    castLimit: {
      full_one: "角色庫已滿：目前方案最多保留 {{count}} 個角色。",
      full_other: "角色庫已滿：目前方案最多保留 {{count}} 個角色。",
    },
  },
} satisfies DesktopTexts;
