import type { DesktopTexts } from "../../texts";

// The shell's navigation, project rail, palette, status-line messages and its stand-ins for
// screens that a version does not have yet.
export default {
  desktop: {
    nav: {
      commands: "Comandos",
      account: "Conta e configurações",
    },
    rail: {
      workspace: "Espaço de trabalho",
      find: "Encontrar qualquer coisa",
      cloudConnected: "Nuvem conectada",
      cloudSynced_one: "{{count}} produção na nuvem sincronizada.",
      cloudSynced_other: "{{count}} produções na nuvem sincronizadas.",
      localPreview: "Rascunhos locais",
      cloudAfterSignIn: "Entre para sincronizar suas produções na nuvem.",
    },
    palette: {
      label: "Paleta de comandos",
      placeholder: "Ir para uma produção ou comando…",
      none: "Nenhuma produção ou comando corresponde.",
      action: "Ação",
      navigate: "Navegar",
      settings: "Configurações",
      production: "Produção",
      open: "Abrir",
      toggle: "Mostrar ou ocultar",
    },
    toast: {
      connected_one: "Conectado com segurança · produções na nuvem encontradas: {{count}}.",
      connected_other: "Conectado com segurança · produções na nuvem encontradas: {{count}}.",
      disconnected: "Você saiu. Os rascunhos locais continuam disponíveis.",
      draft: "Rascunho criado neste computador. Nenhum crédito foi usado.",
    },
    library: {
      allWork: "Todo o trabalho",
    },
    studio: {
      preview: "Pré-visualização",
    },
    studioEmpty: {
      states: {
        cloudReadFailed: {
          body: "O último capítulo conhecido continua exibido. Tente atualizar os detalhes.",
        },
        localDraft: {
          body: "Você entrou. Este rascunho salvo ainda não foi enviado para a nuvem e não pode ser gerado.",
        },
      },
    },
    accountDeletion: {
      scheduledNotice: "Exclusão do Sorvanta agendada. Seus outros produtos Veltrop não mudam.",
    },
    crash: {
      title: "O Sorvanta Studio encontrou um problema",
      body: "Recarregue a janela. Se o problema voltar, recomece com um espaço de trabalho vazio.",
      reload: "Recarregar",
      reset: "Começar com um espaço de trabalho vazio",
    },
  },
} satisfies DesktopTexts;
