"use strict";
// The published showcase: clip and drama templates with their media and texts.
const { mediaUrl } = require("../lib/showcase-media");

// Texts per language the service has them in; others read the English. The
// dramas, which a user casts themself into, have theirs in every language.
const TEXTS = {
  201: {
    en: ["Cat Chef", "A ginger cat in a chef's hat flips a pancake, catches it, and takes a bow."],
    hans: ["猫咪大厨", "戴着厨师帽的橘猫翻起一张松饼，稳稳接住，然后鞠了一躬。"],
    hant: ["貓咪大廚", "戴著廚師帽的橘貓翻起一張鬆餅，穩穩接住，然後鞠了一躬。"],
    ja: ["ねこシェフ", "コック帽の茶トラ猫がパンケーキを宙に返し、見事にキャッチしてお辞儀する。"],
  },
  202: {
    en: [
      "Rooftop Rain",
      "Rain on a rooftop at dusk. The lead turns, soaked, and finally says it: “I stayed for you.”",
    ],
    hans: ["屋顶的雨", "黄昏的屋顶下着雨。主角转过身，浑身湿透，终于说出口：“我是为你留下的。”"],
    hant: ["屋頂的雨", "黃昏的屋頂下著雨。主角轉過身，渾身濕透，終於說出口：「我是為你留下的。」"],
    ja: [
      "屋上の雨",
      "夕暮れの屋上に雨。ずぶ濡れの主人公が振り向き、ついに告げる。「君のために残ったんだ」",
    ],
  },
  203: {
    en: [
      "Neon Dash",
      "The lead sprints through a neon-lit night market, glancing back at someone we never see.",
    ],
    hans: ["霓虹疾奔", "主角穿过霓虹闪烁的夜市一路狂奔，不时回头望向一个我们始终看不见的人。"],
    hant: ["霓虹疾奔", "主角穿過霓虹閃爍的夜市一路狂奔，不時回頭望向一個我們始終看不見的人。"],
    ja: [
      "ネオン・ダッシュ",
      "ネオンの夜市を駆け抜ける主人公。最後まで姿の見えない誰かを何度も振り返る。",
    ],
  },
  204: {
    en: [
      "Surprise!",
      "The lead opens the door to a dark room; the lights snap on and confetti rains down.",
    ],
    hans: ["惊喜！", "主角推开漆黑房间的门，灯光骤然亮起，彩带纷纷落下。"],
    hant: ["驚喜！", "主角推開漆黑房間的門，燈光驟然亮起，彩帶紛紛落下。"],
    ja: ["サプライズ！", "暗い部屋のドアを開けると、パッと明かりがつき、紙吹雪が舞い落ちる。"],
  },
  211: {
    en: ["The Last Train to Harbor City", "Mystery"],
    hans: ["开往港城的末班车", "悬疑"],
    hant: ["開往港城的末班車", "懸疑"],
    ja: ["港町行き最終列車", "ミステリー"],
    ko: ["하버시티행 막차", "미스터리"],
    es: ["El último tren a Harbor City", "Misterio"],
    th: ["รถไฟเที่ยวสุดท้ายสู่ฮาร์เบอร์ซิตี้", "ลึกลับ"],
    id: ["Kereta Terakhir ke Harbor City", "Misteri"],
    pt: ["O Último Trem para Harbor City", "Mistério"],
    de: ["Der letzte Zug nach Harbor City", "Krimi"],
    fr: ["Le dernier train pour Harbor City", "Mystère"],
  },
  212: {
    en: ["Paper Moon Bakery", "Fantasy romance"],
    hans: ["纸月亮面包店", "奇幻爱情"],
    hant: ["紙月亮麵包店", "奇幻愛情"],
    ja: ["ペーパームーン・ベーカリー", "ファンタジー・ロマンス"],
    ko: ["페이퍼 문 베이커리", "판타지 로맨스"],
    es: ["Panadería Luna de Papel", "Romance fantástico"],
    th: ["ร้านเบเกอรี่พระจันทร์กระดาษ", "โรแมนซ์แฟนตาซี"],
    id: ["Toko Roti Bulan Kertas", "Romansa fantasi"],
    pt: ["Padaria Lua de Papel", "Romance de fantasia"],
    de: ["Bäckerei Papiermond", "Fantasy-Romanze"],
    fr: ["La Boulangerie Lune de Papier", "Romance fantastique"],
  },
  213: {
    en: ["Jade Hill Heir", "Family saga"],
    hans: ["翠山继承人", "家族传奇"],
    hant: ["翠山繼承人", "家族傳奇"],
    ja: ["翠山の後継者", "家族サーガ"],
    ko: ["비취산의 후계자", "가족 대하극"],
    es: ["La heredera de Jade Hill", "Saga familiar"],
    th: ["ทายาทแห่งเขาหยก", "มหากาพย์ครอบครัว"],
    id: ["Pewaris Bukit Giok", "Saga keluarga"],
    pt: ["A Herdeira de Jade Hill", "Saga familiar"],
    de: ["Die Erbin von Jade Hill", "Familiensaga"],
    fr: ["L'Héritière de Jade Hill", "Saga familiale"],
  },
};

// The titles of the dramas' episodes, in the order of their episodes, by language.
const EPISODE_TITLES = {
  211: {
    en: ["The Letter", "Platform Nine", "Harbor Lights"],
    hans: ["信", "九号站台", "港口灯火"],
    hant: ["信", "九號月台", "港口燈火"],
    ja: ["手紙", "9番線", "港の灯"],
    ko: ["편지", "9번 승강장", "항구의 불빛"],
    es: ["La carta", "Andén nueve", "Luces del puerto"],
    th: ["จดหมาย", "ชานชาลาที่เก้า", "แสงไฟท่าเรือ"],
    id: ["Surat", "Peron Sembilan", "Cahaya Pelabuhan"],
    pt: ["A Carta", "Plataforma Nove", "Luzes do Porto"],
    de: ["Der Brief", "Gleis neun", "Hafenlichter"],
    fr: ["La lettre", "Quai numéro neuf", "Lumières du port"],
  },
  212: {
    en: ["Midnight Opens", "The Memory Tart", "Last Batch"],
    hans: ["午夜开张", "记忆挞", "最后一炉"],
    hant: ["午夜開張", "記憶撻", "最後一爐"],
    ja: ["真夜中に開店", "記憶のタルト", "最後のひと窯"],
    ko: ["자정의 개점", "기억의 타르트", "마지막 반죽"],
    es: ["Abre a medianoche", "La tarta de los recuerdos", "La última hornada"],
    th: ["เปิดร้านตอนเที่ยงคืน", "ทาร์ตแห่งความทรงจำ", "ขนมอบชุดสุดท้าย"],
    id: ["Buka Tengah Malam", "Tart Kenangan", "Adonan Terakhir"],
    pt: ["Abre à Meia-Noite", "A Torta das Memórias", "A Última Fornada"],
    de: ["Um Mitternacht geöffnet", "Die Erinnerungstarte", "Die letzte Backrunde"],
    fr: ["Ouvert à minuit", "La tarte aux souvenirs", "La dernière fournée"],
  },
  213: {
    en: ["Two Harvests"],
    hans: ["两季收成"],
    hant: ["兩季收成"],
    ja: ["二度の収穫"],
    ko: ["두 번의 수확"],
    es: ["Dos cosechas"],
    th: ["สองฤดูเก็บเกี่ยว"],
    id: ["Dua Panen"],
    pt: ["Duas Colheitas"],
    de: ["Zwei Ernten"],
    fr: ["Deux récoltes"],
  },
};

/** A drama's episode titles in that language, in its episodes' order. */
function episodeTitlesOf(id, lang) {
  const table = EPISODE_TITLES[id];
  return table[String(lang || "").toLowerCase()] || table.en;
}

function textsOf(id, lang) {
  const table = TEXTS[id];
  return table[String(lang || "").toLowerCase()] || table.en;
}

function clip(id, name, tier, durationSec, ratio, credits, creditsMember) {
  return {
    kind: "clip",
    id,
    tier,
    durationSec,
    ratio,
    videoUrl: mediaUrl(`${name}.mp4`),
    coverUrl: mediaUrl(`${name}.jpg`),
    credits,
    creditsMember,
  };
}

function drama(id, name, lead, episodeNumbers, extra) {
  return {
    kind: "drama",
    id,
    protagonistImageUrl: mediaUrl(`lead-${lead.toLowerCase()}.jpg`),
    coverUrl: mediaUrl(`${name}.jpg`),
    tier: "standard",
    episodes: episodeNumbers.map(([episodeNo, title]) => ({
      episodeNo,
      title,
      videoUrl: mediaUrl(`${name}-e${episodeNo}.mp4`),
    })),
    ...extra,
  };
}

const castPrices = (standard) => ({
  episodeNo: 1,
  standard,
  standardMember: Math.round(standard * 0.8),
  hd: standard * 2,
  hdMember: Math.round(standard * 1.6),
  cinema: standard * 4,
  cinemaMember: Math.round(standard * 3.2),
});

function feed() {
  return [
    drama(
      211,
      "drama-harbor",
      "Wen",
      [
        [1, "The Letter"],
        [2, "Platform Nine"],
        [3, "Harbor Lights"],
      ],
      {
        protagonistName: "Wen Li",
        episodeCount: 3,
        castCreditsByEpisode: [castPrices(60), { ...castPrices(60), episodeNo: 2 }],
      },
    ),
    clip(201, "clip-cat-chef", "standard", 5, "9:16", 12, 10),
    // Episode 3 is still being cut: the series plays 1 and 2.
    drama(
      212,
      "drama-bakery",
      "Juno",
      [
        [1, "Midnight Opens"],
        [2, "The Memory Tart"],
        [4, "Last Batch"],
      ],
      {
        protagonistName: "Juno",
        episodeCount: 4,
        castCreditsByEpisode: [castPrices(45)],
      },
    ),
    clip(202, "clip-rooftop-rain", "hd", 5, "9:16", 20, 16),
    clip(203, "clip-neon-dash", "standard", 10, "16:9", 24, 19),
    drama(213, "drama-jade", "Lan", [[1, "Two Harvests"]], {
      protagonistName: "Lan Yue",
      episodeCount: 12,
      castPerEpisodeByTier: { standard: 50, hd: 100, cinema: 200 },
      castPerEpisodeMemberByTier: { standard: 40, hd: 80, cinema: 160 },
    }),
    clip(204, "clip-birthday", "standard", 5, "9:16", 12, 10),
  ];
}

function localized(item, lang) {
  const [title, second] = textsOf(item.id, lang);
  return item.kind === "clip"
    ? { ...item, title, seedText: second }
    : { ...item, title, genre: second };
}

module.exports = { TEXTS, feed, localized, textsOf, episodeTitlesOf };
