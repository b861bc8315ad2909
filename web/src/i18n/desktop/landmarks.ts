import { defineTexts } from "../texts";

// The page's landmarks and skip link, and why a dialog cannot be closed right now.
export default defineTexts({
  en: {
    landmarks: {
      skipToMain: "Skip to main content",
      sidebar: "Studio navigation",
      projects: "Projects",
    },
    dialog: { closeWhileBusy: "Can be closed once the current step has finished" },
  },
  Hans: {
    landmarks: { skipToMain: "跳到主要内容", sidebar: "工作室导航", projects: "项目" },
    dialog: { closeWhileBusy: "当前步骤完成后才能关闭" },
  },
  Hant: {
    landmarks: { skipToMain: "跳到主要內容", sidebar: "工作室導覽", projects: "專案" },
    dialog: { closeWhileBusy: "目前步驟完成後才能關閉" },
  },
  ja: {
    landmarks: {
      skipToMain: "メインコンテンツへ移動",
      sidebar: "スタジオのナビゲーション",
      projects: "プロジェクト",
    },
    dialog: { closeWhileBusy: "現在のステップが終わると閉じられます" },
  },
  ko: {
    landmarks: { skipToMain: "본문으로 건너뛰기", sidebar: "스튜디오 탐색", projects: "프로젝트" },
    dialog: { closeWhileBusy: "현재 단계가 끝나면 닫을 수 있습니다" },
  },
  es: {
    landmarks: {
      skipToMain: "Saltar al contenido principal",
      sidebar: "Navegación del estudio",
      projects: "Proyectos",
    },
    dialog: { closeWhileBusy: "Se podrá cerrar cuando termine el paso en curso" },
  },
  th: {
    landmarks: { skipToMain: "ข้ามไปยังเนื้อหาหลัก", sidebar: "การนำทางสตูดิโอ", projects: "โปรเจกต์" },
    dialog: { closeWhileBusy: "ปิดได้เมื่อขั้นตอนปัจจุบันเสร็จสิ้น" },
  },
  id: {
    landmarks: {
      skipToMain: "Lompat ke konten utama",
      sidebar: "Navigasi studio",
      projects: "Proyek",
    },
    dialog: { closeWhileBusy: "Dapat ditutup setelah langkah saat ini selesai" },
  },
  pt: {
    landmarks: {
      skipToMain: "Pular para o conteúdo principal",
      sidebar: "Navegação do estúdio",
      projects: "Projetos",
    },
    dialog: { closeWhileBusy: "Poderá ser fechado quando a etapa atual terminar" },
  },
  de: {
    landmarks: {
      skipToMain: "Zum Hauptinhalt springen",
      sidebar: "Studio-Navigation",
      projects: "Projekte",
    },
    dialog: { closeWhileBusy: "Lässt sich schließen, sobald der aktuelle Schritt fertig ist" },
  },
  fr: {
    landmarks: {
      skipToMain: "Aller au contenu principal",
      sidebar: "Navigation du studio",
      projects: "Projets",
    },
    dialog: { closeWhileBusy: "Pourra être fermé une fois l’étape en cours terminée" },
  },
});
