import type { DesktopTexts } from "../../texts";

// What a screen says instead of acting silently: a price that rose after it was confirmed, pasted
// text cut at a field's limit, a cast that has no room left.
export default {
  desktop: {
    episodeBudget: {
      priceRose_one:
        "가격이 {{count}} 크레딧으로 올랐습니다. 아직 차감되지 않았습니다. 계속하려면 확인을 다시 누르세요.",
      priceRose_other:
        "가격이 {{count}} 크레딧으로 올랐습니다. 아직 차감되지 않았습니다. 계속하려면 확인을 다시 누르세요.",
    },
    textLimit: {
      cut_one: "텍스트가 너무 깁니다. 끝의 {{count}}자가 잘렸습니다.",
      cut_other: "텍스트가 너무 깁니다. 끝의 {{count}}자가 잘렸습니다.",
    },
    castLimit: {
      full_one: "캐스트가 가득 찼습니다. 현재 요금제는 캐릭터를 {{count}}명까지 보관합니다.",
      full_other: "캐스트가 가득 찼습니다. 현재 요금제는 캐릭터를 {{count}}명까지 보관합니다.",
    },
  },
} satisfies DesktopTexts;
