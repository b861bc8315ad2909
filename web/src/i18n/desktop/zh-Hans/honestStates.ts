import type { DesktopTexts } from "../../texts";

// What a screen says instead of acting silently: a price that rose after it was confirmed, pasted
// text cut at a field's limit, a cast that has no room left.
export default {
  desktop: {
    episodeBudget: {
      priceRose_one: "价格已上涨至 {{count}} 积分。尚未扣费：再次点击“确认”继续。",
      priceRose_other: "价格已上涨至 {{count}} 积分。尚未扣费：再次点击“确认”继续。",
    },
    textLimit: {
      cut_one: "文字过长：末尾 {{count}} 个字符已被截去。",
      cut_other: "文字过长：末尾 {{count}} 个字符已被截去。",
    },
    castLimit: {
      full_one: "角色库已满：当前方案最多保留 {{count}} 个角色。",
      full_other: "角色库已满：当前方案最多保留 {{count}} 个角色。",
    },
  },
} satisfies DesktopTexts;
