import type { DesktopTexts } from "../../texts";

// The works library: its heading, filters, clip history, empty states and exports.
export default {
  desktop: {
    works: {
      create: "Nova obra",
      saveLocal: "Salvar no computador",
      clipsSignInTitle: "Entre para ver seus clipes",
      clipsSignInBody:
        "Seus clipes rápidos ficam na sua conta, em qualquer computador que você usar.",
      empty: "Sua próxima história começa aqui",
      emptyBody:
        "Comece um drama ou grave um clipe rápido. Tudo o que você cria fica guardado aqui.",
      moreActions: "Ações da obra",
      noExports: "Ainda não há arquivos prontos para exportar.",
      exportNotReady: "Este arquivo ainda não está pronto. Atualize e tente de novo.",
      collectionsError: "Não foi possível carregar as coleções. Tente atualizar.",
      refresh: "Atualizar",
      typeFilter: "Tipo de obra",
      statusFilter: "Status de produção",
    },
    quickClipHistory: {
      historyError:
        "Não foi possível carregar o histórico de clipes rápidos. Tente de novo para conferir suas tarefas.",
      olderError: "Não foi possível carregar os registros anteriores. Tente de novo.",
      loadMore: "Carregar registros anteriores",
      loadingMore: "Carregando registros anteriores…",
      taskError: "Não foi possível atualizar esta tarefa. O último status conhecido é exibido.",
    },
  },
} satisfies DesktopTexts;
