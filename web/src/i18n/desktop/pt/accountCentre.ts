import type { DesktopTexts } from "../../texts";

// The account centre's own texts: the membership panel, web billing, sign-out and deletion.
export default {
  desktop: {
    account: {
      version: "{{name}} {{version}} · {{platform}}",
      clearFailed: "Não foi possível limpar a sessão.",
    },
    common: {
      disconnect: "Sair",
    },
    store: {
      title: "Assinatura e créditos",
      websiteBadge: "Sorvanta na web",
      directDesc: "Na edição direta, gerencie a assinatura e os créditos no site do Sorvanta.",
      manageWeb: "Gerenciar na web",
      shared: "Assinatura, projetos e créditos são compartilhados com o celular e a web.",
      appStoreBadge: "Loja no app",
      appStoreDesc:
        "Assine ou adicione créditos com o pagamento seguro no app. A loja informa o preço local.",
      restore: "Restaurar compras",
      restoring: "Restaurando…",
      loading: "Carregando produtos da loja no app",
      subscriptions: "Assinatura",
      credits: "Pacotes de créditos",
      perMonth: "/ mês",
      buy: "Comprar",
      buying: "Processando…",
      active: "Atual",
      points_one: "{{count}} crédito",
      points_other: "{{count}} créditos",
      purchaseSuccess: "Compra confirmada. Sua conta foi atualizada.",
      restoreSuccess_one: "{{count}} assinatura restaurada.",
      restoreSuccess_other: "{{count}} assinaturas restauradas.",
      restoreNone: "Nenhuma assinatura para restaurar foi encontrada.",
      deferred: "Esta compra está aguardando aprovação.",
      unavailable: "Compras no app não estão disponíveis neste computador.",
      verificationPending:
        "A loja pode ter aceitado o pagamento, mas a entrega não foi concluída. Para assinatura, use Restaurar compras; para créditos, tente o mesmo pacote novamente.",
      catalogFailed: "Não foi possível carregar os produtos da loja no app.",
      purchaseFailed: "A compra não foi concluída. Nada foi cobrado.",
      restoreFailed: "Não foi possível restaurar as compras.",
      retry: "Tentar novamente",
      secure:
        "A loja processa o pagamento. O Sorvanta confirma a entrega antes de encerrar a transação.",
    },
    storeWeb: {
      opening: "Abrindo o gerenciamento da conta no site…",
      manualHint:
        "O site abre sem a sua sessão do computador. Entre nele para gerenciar a assinatura ou os créditos.",
      manualAction: "Entre no site para recarregar",
      authRequired: "Entre na sua conta antes de abrir o gerenciamento no site.",
      authExpired: "Não foi possível verificar seu acesso. Entre novamente e tente outra vez.",
      network:
        "Não foi possível acessar o gerenciamento da conta no site. Verifique a conexão e tente novamente.",
      browserFailed:
        "Não foi possível abrir o navegador. Verifique o navegador padrão e tente novamente.",
      untrustedLink:
        "Não foi possível verificar o link do site. Atualize o app ou fale com o suporte.",
      unavailable:
        "O gerenciamento da conta no site está indisponível. Tente novamente mais tarde.",
    },
    accountDeletion: {
      action: "Excluir conta do Sorvanta",
      title: "Excluir sua conta do Sorvanta",
      description:
        "Isso afeta apenas o Sorvanta. Seu login compartilhado da Veltrop e suas contas em outros produtos continuam ativos. Você tem 7 dias para cancelar; depois disso, o acesso ao Sorvanta é desativado e a conta do Sorvanta fica guardada apenas como registro excluído logicamente.",
      subscriptionNotice:
        "Assinaturas ativas não são canceladas automaticamente. Gerencie-as na loja ou no provedor de pagamento onde você assinou.",
      typeToConfirm: "Digite {{token}} para agendar a exclusão.",
      invalidConfirmation: "Digite {{token}} exatamente para continuar.",
      keepAccount: "Manter o Sorvanta",
      scheduleAction: "Agendar exclusão",
      pendingTitle: "Exclusão do Sorvanta agendada",
      pendingDescription: "Será efetivada em {{date}}. Você pode cancelar antes disso.",
      cancelDeletion: "Cancelar exclusão",
      cancelledNotice: "Exclusão do Sorvanta cancelada.",
      error: "Não foi possível atualizar a exclusão da conta do Sorvanta.",
    },
  },
} satisfies DesktopTexts;
