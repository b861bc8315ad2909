import type { PackTexts } from "../namespaces";

// The cast library: My Cast, its character editor, redraws, restyles and deletes.
export default {
  drama: {
    cast: {
      intro: "Personagens reutilizáveis que você pode escalar em qualquer drama ou clipe.",
      newCharacter: "Novo personagem",
      card: {
        drawing: "Desenhando…",
        failed: "Falha no desenho · reembolsado",
        menu: "Opções de {{name}}",
      },
      library: {
        kicker: "Continuidade de personagens",
        emptyTitle: "Seu elenco está vazio",
        emptyBody: "Crie um personagem uma vez e escale-o em todo drama e clipe.",
        open: "Editar {{name}}",
        renameNote: "Isso só muda o nome exibido no seu elenco. Os episódios existentes não mudam.",
        kindLabel: "Tipo",
      },
      create: {
        submitManual: "Criar personagem",
      },
      redraw: {
        action: "Redesenhar retrato",
        title: "Redesenhar este retrato?",
        proUnlimited: "Pro · redesenhos ilimitados",
        freeLeft_one: "Resta {{count}} redesenho grátis",
        freeLeft_other: "Restam {{count}} redesenhos grátis",
        proOnlyBody:
          "Você já usou os dois redesenhos grátis. Assine o Pro para redesenhar sem limite e deixar o retrato do jeito certo.",
        failed: "Não foi possível iniciar o redesenho, tente novamente",
      },
      restyle: {
        canonical: "Retrato atual",
        styleLabel: "Estilo artístico",
        generate: "Gerar estilo",
        proOnly: "Só no Pro",
        proHint:
          "Mudar para novos estilos artísticos é um recurso Pro. Faça upgrade para dar ao seu elenco um visual para cada história.",
        subtitle:
          "Gere uma nova versão de {{name}} em outro estilo — mesma identidade, novo visual.",
        failed: "Não foi possível gerar, tente novamente",
        title: "Gerar um novo estilo?",
      },
      delete: {
        title: "Excluir este personagem?",
        body: "{{name}} sai do seu elenco. Os dramas já feitos com ele continuam como estão.",
        failed: "Não foi possível excluir o personagem, tente novamente",
      },
      entry: {
        fromGenerated: "Escolher entre os gerados",
        createNew: "Criar do zero",
      },
      pick: {
        add: "Adicionar {{name}}",
        failed: "Não foi possível adicionar este personagem, tente novamente",
        errorBody: "Não foi possível carregar os personagens gerados",
      },
      appearances: {
        castNew: "Escalar em um novo drama",
      },
    },
    series: {
      summaryEp_one: "{{count}} episódio",
      summaryEp_other: "{{count}} episódios",
      summaryProj_one: "{{count}} série",
      summaryProj_other: "{{count}} séries",
      epNo: "Ep. {{n}}",
      ready: "Pronto",
      generating: "Gerando",
      failed: "Falhou",
      emptyProjTitle: "Ainda não está em nenhum drama",
      emptyProjBody: "Escale {{name}} em um novo drama para vê-lo aqui.",
      loadFailed: "Não foi possível carregar esta série",
      untitled: "Sem título",
    },
  },
} satisfies PackTexts;
