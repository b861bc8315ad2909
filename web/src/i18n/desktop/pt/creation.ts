import type { DesktopTexts } from "../../texts";

// Creating a drama: adaptation notes, the budget confirmation, local drafts and episode numbers.
export default {
  desktop: {
    novelImport: {
      requirementsHelp_one:
        "Não cole o texto original aqui. As notas de adaptação podem ficar em branco e devem ter no máximo {{count}} caractere.",
      requirementsHelp_other:
        "Não cole o texto original aqui. As notas de adaptação podem ficar em branco e devem ter no máximo {{count}} caracteres.",
      requirementsTooLong_one:
        "Estas notas passam de {{count}} caractere. Seu texto foi mantido. Se for o original, salve como .txt e use Escolher um arquivo.",
      requirementsTooLong_other:
        "Estas notas passam de {{count}} caracteres. Seu texto foi mantido. Se for o original, salve como .txt e use Escolher um arquivo.",
      missingSource:
        "Escolha um arquivo .txt, .md ou .docx para adaptar e distribua os capítulos em episódios.",
      signedOutHint:
        "Entre para importar um documento. Até lá, suas notas viram um rascunho local.",
    },
    episodeBudget: {
      currentCharge: "Cobrado agora",
      laterCharge_one:
        "Etapas seguintes: cerca de {{count}} crédito, cobrado quando cada etapa começa.",
      laterCharge_other:
        "Etapas seguintes: cerca de {{count}} créditos, cobrados quando cada etapa começa.",
      balance_one: "{{count}} crédito disponível",
      balance_other: "{{count}} créditos disponíveis",
      balanceUnknown:
        "Não foi possível atualizar seu saldo. Ele será verificado antes de qualquer cobrança.",
      estimateUnavailable:
        "A estimativa do episódio completo não está disponível. Você pode continuar; as etapas seguintes usam os preços cotados.",
      formChanged:
        "Sua história ou suas configurações mudaram. Revise o orçamento atualizado e tente de novo.",
      confirmTitle: "Confirmar esta criação",
      autoReady: "Ao confirmar, cada etapa roda sozinha até o episódio ficar pronto.",
      stepReady: "Ao confirmar, o esboço é escrito; você aprova cada etapa seguinte.",
    },
    creation: {
      localDraft: "Salvo primeiro neste computador. Nada gerado e nenhum crédito usado ainda.",
      createDraft: "Criar rascunho",
    },
    common: {
      back: "Voltar",
    },
  },
} satisfies DesktopTexts;
