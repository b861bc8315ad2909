import type { DesktopTexts } from "../../texts";

// What a screen says instead of acting silently: a price that rose after it was confirmed, pasted
// text cut at a field's limit, a cast that has no room left.
export default {
  desktop: {
    episodeBudget: {
      priceRose_one:
        "The price went up to {{count}} credit. Nothing has been charged: press Confirm again to go ahead.",
      priceRose_other:
        "The price went up to {{count}} credits. Nothing has been charged: press Confirm again to go ahead.",
    },
    textLimit: {
      cut_one: "The text was too long: {{count}} character at the end was cut off.",
      cut_other: "The text was too long: {{count}} characters at the end were cut off.",
    },
    castLimit: {
      full_one: "Your cast is full: your plan keeps {{count}} character.",
      full_other: "Your cast is full: your plan keeps {{count}} characters.",
    },
  },
} satisfies DesktopTexts;
