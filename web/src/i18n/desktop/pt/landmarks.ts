import type { DesktopTexts } from "../../texts";

// The page's landmarks and skip link, and why a dialog cannot be closed right now.
export default {
  desktop: {
    landmarks: {
      skipToMain: "Pular para o conteúdo principal",
      sidebar: "Navegação do estúdio",
      projects: "Projetos",
    },
    dialog: {
      closeWhileBusy: "Poderá ser fechado quando a etapa atual terminar",
    },
  },
} satisfies DesktopTexts;
