import { normalizeUiLanguage, type UiLanguageCode } from "../../i18n";

export type ShotLabelKind = "framing" | "movement";

type Framing =
  "establishing" | "wide" | "medium" | "medium_closeup" | "closeup" | "extreme_closeup" | "detail";
type Movement = "fixed" | "push_in" | "pull_out" | "pan" | "tracking" | "orbit" | "tilt";

export interface ShotLabelTable {
  framing: Record<Framing, string>;
  movement: Record<Movement, string>;
}

// Camera vocabulary as each language's film crews write it on a shot list.
export const shotLabelTables: Record<UiLanguageCode, ShotLabelTable> = {
  en: {
    framing: {
      establishing: "Establishing shot",
      wide: "Wide shot",
      medium: "Medium shot",
      medium_closeup: "Medium close-up",
      closeup: "Close-up",
      extreme_closeup: "Extreme close-up",
      detail: "Detail shot",
    },
    movement: {
      fixed: "Fixed",
      push_in: "Push in",
      pull_out: "Pull out",
      pan: "Pan",
      tracking: "Tracking",
      orbit: "Orbit",
      tilt: "Tilt",
    },
  },
  Hans: {
    framing: {
      establishing: "定场镜头",
      wide: "远景",
      medium: "中景",
      medium_closeup: "中近景",
      closeup: "近景特写",
      extreme_closeup: "大特写",
      detail: "细节特写",
    },
    movement: {
      fixed: "固定",
      push_in: "推镜",
      pull_out: "拉镜",
      pan: "摇镜",
      tracking: "跟拍",
      orbit: "环绕",
      tilt: "俯仰",
    },
  },
  Hant: {
    framing: {
      establishing: "定場鏡頭",
      wide: "遠景",
      medium: "中景",
      medium_closeup: "中近景",
      closeup: "近景特寫",
      extreme_closeup: "大特寫",
      detail: "細節特寫",
    },
    movement: {
      fixed: "固定",
      push_in: "推鏡",
      pull_out: "拉鏡",
      pan: "搖鏡",
      tracking: "跟拍",
      orbit: "環繞",
      tilt: "俯仰",
    },
  },
  ja: {
    framing: {
      establishing: "エスタブリッシングショット",
      wide: "ロングショット",
      medium: "ミディアムショット",
      medium_closeup: "ミディアムクローズアップ",
      closeup: "クローズアップ",
      extreme_closeup: "超クローズアップ",
      detail: "ディテールショット",
    },
    movement: {
      fixed: "フィックス",
      push_in: "ドリーイン",
      pull_out: "ドリーアウト",
      pan: "パン",
      tracking: "トラッキング",
      orbit: "回り込み",
      tilt: "ティルト",
    },
  },
  ko: {
    framing: {
      establishing: "설정 숏",
      wide: "와이드 숏",
      medium: "미디엄 숏",
      medium_closeup: "미디엄 클로즈업",
      closeup: "클로즈업",
      extreme_closeup: "익스트림 클로즈업",
      detail: "디테일 숏",
    },
    movement: {
      fixed: "고정",
      push_in: "푸시 인",
      pull_out: "풀 아웃",
      pan: "패닝",
      tracking: "트래킹",
      orbit: "오빗",
      tilt: "틸트",
    },
  },
  es: {
    framing: {
      establishing: "Plano de situación",
      wide: "Plano general",
      medium: "Plano medio",
      medium_closeup: "Plano medio corto",
      closeup: "Primer plano",
      extreme_closeup: "Primerísimo primer plano",
      detail: "Plano detalle",
    },
    movement: {
      fixed: "Fijo",
      push_in: "Acercamiento",
      pull_out: "Alejamiento",
      pan: "Panorámica",
      tracking: "Travelling",
      orbit: "Órbita",
      tilt: "Inclinación",
    },
  },
  th: {
    framing: {
      establishing: "ช็อตเปิดฉาก",
      wide: "ภาพมุมกว้าง",
      medium: "ภาพระยะกลาง",
      medium_closeup: "ภาพใกล้ระยะกลาง",
      closeup: "ภาพระยะใกล้",
      extreme_closeup: "ภาพระยะใกล้มาก",
      detail: "ภาพรายละเอียด",
    },
    movement: {
      fixed: "กล้องนิ่ง",
      push_in: "ดันกล้องเข้า",
      pull_out: "ถอยกล้องออก",
      pan: "แพน",
      tracking: "ติดตาม",
      orbit: "หมุนรอบ",
      tilt: "ก้มเงย",
    },
  },
  id: {
    framing: {
      establishing: "Bidikan pembuka",
      wide: "Bidikan lebar",
      medium: "Bidikan sedang",
      medium_closeup: "Bidikan dekat sedang",
      closeup: "Bidikan dekat",
      extreme_closeup: "Bidikan sangat dekat",
      detail: "Bidikan detail",
    },
    movement: {
      fixed: "Diam",
      push_in: "Maju",
      pull_out: "Mundur",
      pan: "Geser",
      tracking: "Mengikuti",
      orbit: "Memutar",
      tilt: "Mendongak",
    },
  },
  pt: {
    framing: {
      establishing: "Plano de estabelecimento",
      wide: "Plano geral",
      medium: "Plano médio",
      medium_closeup: "Plano médio curto",
      closeup: "Primeiro plano",
      extreme_closeup: "Primeiríssimo plano",
      detail: "Plano de detalhe",
    },
    movement: {
      fixed: "Fixo",
      push_in: "Aproximação",
      pull_out: "Afastamento",
      pan: "Panorâmica",
      tracking: "Travelling",
      orbit: "Órbita",
      tilt: "Inclinação",
    },
  },
  de: {
    framing: {
      establishing: "Einführungseinstellung",
      wide: "Totale",
      medium: "Halbnah",
      medium_closeup: "Nahe",
      closeup: "Großaufnahme",
      extreme_closeup: "Detailaufnahme extrem",
      detail: "Detail",
    },
    movement: {
      fixed: "Statisch",
      push_in: "Ranfahrt",
      pull_out: "Rückfahrt",
      pan: "Schwenk",
      tracking: "Kamerafahrt",
      orbit: "Kreisfahrt",
      tilt: "Neigung",
    },
  },
  fr: {
    framing: {
      establishing: "Plan d'ensemble",
      wide: "Plan large",
      medium: "Plan moyen",
      medium_closeup: "Plan rapproché",
      closeup: "Gros plan",
      extreme_closeup: "Très gros plan",
      detail: "Plan de détail",
    },
    movement: {
      fixed: "Fixe",
      push_in: "Travelling avant",
      pull_out: "Travelling arrière",
      pan: "Panoramique",
      tracking: "Travelling latéral",
      orbit: "Travelling circulaire",
      tilt: "Panoramique vertical",
    },
  },
};

const aliases: Record<ShotLabelKind, Record<string, string>> = {
  framing: {
    establishing_shot: "establishing",
    extreme_close_up: "extreme_closeup",
    full: "wide",
  },
  movement: {
    static: "fixed",
    stationary: "fixed",
    push: "push_in",
    pull: "pull_out",
  },
};

export function shotLabelTable(language: unknown): ShotLabelTable {
  return shotLabelTables[normalizeUiLanguage(language)];
}

/** The label of a framing or movement as the service wrote it; unknown values stay as written. */
export function shotLabel(table: ShotLabelTable, kind: ShotLabelKind, value: unknown): string {
  const text = typeof value === "string" ? value.trim() : "";
  if (text === "") return "—";
  const labels = table[kind] as Record<string, string>;
  const spaced = text.toLowerCase().replace(/\s+/g, "_");
  const dashed = spaced.replace(/-/g, "_");
  const alias = Object.hasOwn(aliases[kind], dashed) ? aliases[kind][dashed] : undefined;
  const candidates = [spaced, dashed, alias];
  for (const key of candidates) {
    if (key !== undefined && Object.hasOwn(labels, key)) return labels[key];
  }
  return text;
}
