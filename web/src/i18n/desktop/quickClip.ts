import { defineTexts } from "../texts";

// The quick clip's template strip and where finished clips are kept.
export default defineTexts({
  en: {
    works: {
      historyLocation: "Every clip you make is kept in Works → Quick clips.",
      openClips: "Open my clips",
      saveFailed: "Could not save the file locally. Try again.",
      fileSource: "From a local file",
    },
    quickClipTemplates: {
      title: "Start from a template",
      previewUnavailable: "No preview yet",
      useTemplate: "Use",
      back: "Earlier templates",
      forward: "More templates",
    },
  },
  Hans: {
    works: {
      historyLocation: "你拍的每条短片都保存在“作品 → 快速短片”中。",
      openClips: "打开我的短片",
      saveFailed: "无法保存到本地，请重试。",
      fileSource: "来自本地文件",
    },
    quickClipTemplates: {
      title: "从模板开始",
      previewUnavailable: "暂无预览",
      useTemplate: "使用",
      back: "前面的模板",
      forward: "更多模板",
    },
  },
  Hant: {
    works: {
      historyLocation: "你拍的每支短片都保存在「作品 → 快速短片」中。",
      openClips: "開啟我的短片",
      saveFailed: "無法儲存到本機，請重試。",
      fileSource: "來自本機檔案",
    },
    quickClipTemplates: {
      title: "從範本開始",
      previewUnavailable: "暫無預覽",
      useTemplate: "使用",
      back: "前面的範本",
      forward: "更多範本",
    },
  },
  ja: {
    works: {
      historyLocation: "作成したクリップはすべて「作品 → クイッククリップ」に保存されます。",
      openClips: "マイクリップを開く",
      saveFailed: "ファイルを保存できませんでした。もう一度お試しください。",
      fileSource: "ローカルファイルから",
    },
    quickClipTemplates: {
      title: "テンプレートから始める",
      previewUnavailable: "プレビューはまだありません",
      useTemplate: "使う",
      back: "前のテンプレート",
      forward: "ほかのテンプレート",
    },
  },
  ko: {
    works: {
      historyLocation: "만든 클립은 모두 작품 → 퀵 클립에 보관돼요.",
      openClips: "내 클립 열기",
      saveFailed: "파일을 저장하지 못했어요. 다시 시도하세요.",
      fileSource: "로컬 파일에서",
    },
    quickClipTemplates: {
      title: "템플릿으로 시작하기",
      previewUnavailable: "미리보기가 아직 없어요",
      useTemplate: "사용",
      back: "이전 템플릿",
      forward: "더 많은 템플릿",
    },
  },
  es: {
    works: {
      historyLocation: "Cada clip que haces se guarda en Obras → Clips rápidos.",
      openClips: "Abrir mis clips",
      saveFailed: "No se pudo guardar el archivo. Inténtalo de nuevo.",
      fileSource: "Desde un archivo local",
    },
    quickClipTemplates: {
      title: "Empieza con una plantilla",
      previewUnavailable: "Aún sin vista previa",
      useTemplate: "Usar",
      back: "Plantillas anteriores",
      forward: "Más plantillas",
    },
  },
  th: {
    works: {
      historyLocation: "ทุกคลิปที่คุณสร้างจะเก็บไว้ใน ผลงาน → คลิปด่วน",
      openClips: "เปิดคลิปของฉัน",
      saveFailed: "บันทึกไฟล์ลงเครื่องไม่สำเร็จ ลองอีกครั้ง",
      fileSource: "จากไฟล์ในเครื่อง",
    },
    quickClipTemplates: {
      title: "เริ่มจากเทมเพลต",
      previewUnavailable: "ยังไม่มีตัวอย่าง",
      useTemplate: "ใช้",
      back: "เทมเพลตก่อนหน้า",
      forward: "เทมเพลตเพิ่มเติม",
    },
  },
  id: {
    works: {
      historyLocation: "Setiap klip yang Anda buat disimpan di Karya → Klip cepat.",
      openClips: "Buka klip saya",
      saveFailed: "Gagal menyimpan file. Coba lagi.",
      fileSource: "Dari file lokal",
    },
    quickClipTemplates: {
      title: "Mulai dari templat",
      previewUnavailable: "Belum ada pratinjau",
      useTemplate: "Pakai",
      back: "Templat sebelumnya",
      forward: "Templat lainnya",
    },
  },
  pt: {
    works: {
      historyLocation: "Cada clipe que você faz fica em Obras → Clipes rápidos.",
      openClips: "Abrir meus clipes",
      saveFailed: "Não foi possível salvar o arquivo. Tente de novo.",
      fileSource: "De um arquivo local",
    },
    quickClipTemplates: {
      title: "Comece com um modelo",
      previewUnavailable: "Ainda sem prévia",
      useTemplate: "Usar",
      back: "Modelos anteriores",
      forward: "Mais modelos",
    },
  },
  de: {
    works: {
      historyLocation: "Jeder Clip, den du machst, liegt unter Werke → Schnellclips.",
      openClips: "Meine Clips öffnen",
      saveFailed: "Die Datei konnte nicht gespeichert werden. Versuch es noch einmal.",
      fileSource: "Aus einer lokalen Datei",
    },
    quickClipTemplates: {
      title: "Mit einer Vorlage beginnen",
      previewUnavailable: "Noch keine Vorschau",
      useTemplate: "Verwenden",
      back: "Vorherige Vorlagen",
      forward: "Weitere Vorlagen",
    },
  },
  fr: {
    works: {
      historyLocation: "Chaque clip que vous créez est rangé dans Œuvres → Clips rapides.",
      openClips: "Ouvrir mes clips",
      saveFailed: "Impossible d’enregistrer le fichier. Réessayez.",
      fileSource: "Depuis un fichier local",
    },
    quickClipTemplates: {
      title: "Partir d’un modèle",
      previewUnavailable: "Pas encore d’aperçu",
      useTemplate: "Utiliser",
      back: "Modèles précédents",
      forward: "Plus de modèles",
    },
  },
});
