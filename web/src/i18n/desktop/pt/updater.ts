import type { DesktopTexts } from "../../texts";

// The desktop updater's notice, settings block and sidebar entry.
export default {
  desktop: {
    updater: {
      sidebarCheck: "Verificar atualizações",
      sidebarAvailable: "Nova versão",
      sidebarDownloadPage: "Baixar a versão mais recente",
      title: "Atualizações do aplicativo",
      available: "Sorvanta {{version}} está disponível",
      currentVersion: "Versão instalada: {{version}}",
      current: "Você já tem a versão mais recente.",
      check: "Verificar atualizações",
      checking: "Verificando atualizações…",
      view: "Ver atualização",
      download: "Baixar atualização",
      downloading: "Baixando atualização…",
      retrying: "Conexão interrompida. Tentando novamente…",
      verifying: "Verificando a atualização…",
      downloaded: "Assinatura verificada. A atualização está pronta.",
      restart: "Reiniciar e instalar",
      restarting: "Preparando para reiniciar…",
      installing: "Instalando a atualização e reiniciando…",
      later: "Mais tarde",
      close: "Fechar",
      retry: "Tentar novamente",
      progress: "{{downloaded}} / {{total}} MB",
      progressUnknown: "{{downloaded}} MB baixados",
      speedMB: "{{speed}} MB/s",
      speedKB: "{{speed}} KB/s",
      remaining: "Cerca de {{time}} restantes",
      estimating: "Estimando a velocidade de download…",
      failed: "Não foi possível verificar ou baixar a atualização. Tente novamente.",
      signatureFailed:
        "Não foi possível verificar a assinatura da atualização. A instalação foi bloqueada.",
      installFailed:
        "Não foi possível instalar a atualização. Tente novamente ou baixe-a pelo site.",
      restartBlocked: "Conclua a operação atual e salve seu trabalho antes de reiniciar.",
      notConfigured:
        "Atualizações pelo aplicativo não estão disponíveis nesta versão. Baixe a versão mais recente pelo site.",
      unsupported:
        "Atualizações pelo aplicativo não estão disponíveis nesta instalação. Use o download do site.",
      preview: "A verificação de atualizações está disponível no aplicativo de desktop instalado.",
      downloadPage: "Abrir página de download",
    },
  },
} satisfies DesktopTexts;
