"use strict";
// What the service writes for a drama (outline, characters, scripts, the
// script PDF's headings), in the project's language where it has one, else
// English. Languages are the creation body's codes ("en", "ja", "hans"…).

const STORY_TEXTS = {
  en: {
    untitled: "Untitled drama",
    untitledAdaptation: "Untitled adaptation",
    oneNight: ["One Night Only", (hook) => `${hook} Everything is decided before dawn.`],
    beats: [
      ["First Light", (hook) => `An ordinary day cracks open: ${hook}`],
      [
        "Crossed Wires",
        () =>
          "A stranger arrives with a claim that turns everything around, and the lead must decide who to trust.",
      ],
      [
        "The Price",
        () =>
          "Winning means giving something up. The lead pays it, and learns what it was really worth.",
      ],
      [
        "No Way Back",
        () => "The truth comes out at the worst moment; allies split, and the lead acts alone.",
      ],
      [
        "Afterglow",
        () => "The dust settles. What the lead kept, and what they let go, opens the next chapter.",
      ],
    ],
    lead: "Carries the story; wants more than this life offers.",
    rival: "Stands in the way, for reasons that turn out to matter.",
    names: ["Mara Quinn", "Jun Park", "Elise Moreau", "Tomas Reyes", "Aiko Sato", "Ravi Menon"],
    afterBeat: "A beat later, the silence says what neither of them will.",
    episodeHeading: (n, title) => `Episode ${n}: ${title}`,
  },
  ja: {
    untitled: "無題のドラマ",
    untitledAdaptation: "無題の脚色",
    oneNight: ["一夜かぎり", (hook) => `${hook}すべては夜明け前に決まる。`],
    beats: [
      ["はじまりの光", (hook) => `ありふれた一日にひびが入る。${hook}`],
      [
        "すれ違う糸",
        () =>
          "見知らぬ人物がすべてを覆す話を持ち込み、主人公は誰を信じるかを決めなければならない。",
      ],
      [
        "代償",
        () => "勝つには何かを手放さなければならない。主人公はそれを払い、その本当の重さを知る。",
      ],
      ["もう戻れない", () => "最悪の瞬間に真実が明かされ、仲間は離れ、主人公はひとりで動き出す。"],
      ["余韻", () => "騒ぎが収まる。守ったものと手放したものが、次の章の扉を開く。"],
    ],
    lead: "物語を背負う人物。今の暮らし以上のものを求めている。",
    rival: "行く手を阻む人物。その理由はやがて大きな意味を持つ。",
    names: ["佐藤 真央", "朴 俊", "森 絵里", "高橋 翔", "佐藤 愛子", "中村 蓮"],
    afterBeat: "一拍おいて、沈黙がふたりの言えないことを語る。",
    episodeHeading: (n, title) => `第${n}話\u3000${title}`,
  },
  hans: {
    untitled: "未命名短剧",
    untitledAdaptation: "未命名改编",
    oneNight: ["只此一夜", (hook) => `${hook}一切都将在天亮前揭晓。`],
    beats: [
      ["第一缕光", (hook) => `平凡的一天裂开了一道缝：${hook}`],
      ["错位的线", () => "一个陌生人带来颠覆一切的说法，主角必须决定该相信谁。"],
      ["代价", () => "想赢就得放弃一些东西。主角付出了代价，也明白了它真正的分量。"],
      ["回不去了", () => "真相在最糟的时刻揭开，同伴分道扬镳，主角只能独自行动。"],
      ["余晖", () => "尘埃落定。主角守住的和放下的，开启了新的篇章。"],
    ],
    lead: "故事的主心骨，想要的远不止眼前的生活。",
    rival: "挡在前路上的人，而其中的缘由终将至关重要。",
    names: ["林沐晴", "朴俊", "苏雨桐", "唐子墨", "佐藤爱", "许嘉言"],
    afterBeat: "片刻之后，沉默说出了两人都不肯说的话。",
    episodeHeading: (n, title) => `第${n}集\u3000${title}`,
  },
  hant: {
    untitled: "未命名短劇",
    untitledAdaptation: "未命名改編",
    oneNight: ["只此一夜", (hook) => `${hook}一切都將在天亮前揭曉。`],
    beats: [
      ["第一縷光", (hook) => `平凡的一天裂開了一道縫：${hook}`],
      ["錯位的線", () => "一個陌生人帶來顛覆一切的說法，主角必須決定該相信誰。"],
      ["代價", () => "想贏就得放棄一些東西。主角付出了代價，也明白了它真正的分量。"],
      ["回不去了", () => "真相在最糟的時刻揭開，同伴分道揚鑣，主角只能獨自行動。"],
      ["餘暉", () => "塵埃落定。主角守住的和放下的，開啟了新的篇章。"],
    ],
    lead: "故事的主心骨，想要的遠不止眼前的生活。",
    rival: "擋在前路上的人，而其中的緣由終將至關重要。",
    names: ["林沐晴", "朴俊", "蘇雨桐", "唐子墨", "佐藤愛", "許嘉言"],
    afterBeat: "片刻之後，沉默說出了兩人都不肯說的話。",
    episodeHeading: (n, title) => `第${n}集\u3000${title}`,
  },
};

/** The texts for a project's language, English for the languages the service does not write. */
function storyTexts(lang) {
  return STORY_TEXTS[String(lang || "").toLowerCase()] || STORY_TEXTS.en;
}

/** An episode's heading in the script, e.g. "Episode 2: The Price". */
function episodeHeading(lang, episodeNo, title) {
  return storyTexts(lang).episodeHeading(episodeNo, title);
}

/** An episode's script as the service writes it: its title, then what happens. */
function scriptOf(episode) {
  return `${episode.title}\n\n${episode.synopsis}`;
}

module.exports = { storyTexts, episodeHeading, scriptOf, STORY_TEXTS };
