import type { DesktopTexts } from "../../texts";

// The production sheet, the shot editor and their exports.
export default {
  desktop: {
    feedback: {
      editShot: "Redesenhar plano {{number}}…",
      editShotHint: "Abrir este plano no editor",
      rewriteBody:
        "A IA reescreve o roteiro deste episódio seguindo sua instrução. Depois você pode restaurar a versão anterior.",
      rewriteTitle: "Reescrever este episódio?",
    },
    production: {
      assemblyOptions: "Opções de montagem",
      backgroundMusic: "Música de fundo",
      balance: "Saldo",
      confirmCredits_one: "Confirmar · {{count}} crédito",
      confirmCredits_other: "Confirmar · {{count}} créditos",
      filmedEditLocked: "Este plano já foi filmado: a direção e o diálogo estão bloqueados.",
      manualEditFree: "Editar à mão é grátis; aplicar as edições é cobrado.",
      mediaComplete: "Todos os quadros e planos estão prontos",
      finalCutNotReady: "Ainda não está pronto para a montagem final",
      mediaGateOtherScripts:
        "Os roteiros de outros episódios ainda estão sendo escritos. A mídia pode começar quando terminarem.",
      mediaGateScriptRunning:
        "O roteiro deste episódio está sendo escrito. A mídia pode começar quando ficar pronto.",
      mediaGateUnavailable: "No momento não é possível criar mídia para este projeto.",
      narrationCards: "Cartelas de narração",
      quoteSummary: "{{shots}} · {{credits}}, preço do servidor.",
      revertWarning:
        "O roteiro atual é substituído pela versão anterior, e os quadros e vídeos deste episódio são refeitos.",
      saveBeforeRewriteAssembled: "Salvar o corte final",
      saveBeforeRewriteFailed: "Não foi possível salvar o arquivo. Nada foi alterado.",
      saveBeforeRewriteOptional: "Salvar é opcional e não inicia a reescrita.",
      saveBeforeRewriteSaved: "Salvo no seu computador.",
      saveBeforeRewriteSaving: "Salvando…",
      saveBeforeRewriteShot: "Salvar plano {{number}}",
      saveBeforeRewriteTitle: "Salvar seus vídeos antes?",
      saveBeforeRewriteWarning: "A reescrita substitui os vídeos deste episódio.",
      starredCount_one: "{{count}} com estrela",
      starredCount_other: "{{count}} com estrela",
      stepFilming: "Filmagem",
      stepFinalCut: "Corte final",
      stepFrames: "Quadros",
      tabProduction: "Produção",
      transition: "Transição",
    },
    productionStatus: {
      accepted: "Pedido aceito. Acompanhando o progresso…",
      applyRolledBack: "A aplicação das edições não foi concluída. Seu roteiro não mudou.",
      checkStatus: "Verificar status",
      lastRewriteRolledBack: "A última reescrita não foi concluída, então o roteiro foi mantido.",
      loadLatest: "Carregar o roteiro mais recente",
      newScriptAvailable:
        "Chegou um roteiro mais novo enquanto você editava. Seu rascunho foi mantido.",
      operationFailed: "O pedido não foi concluído. Verifique o episódio e tente de novo.",
      refreshFailed: "Não foi possível ler o status mais recente.",
      requestUnknown:
        "O resultado do envio é desconhecido. Verificando o status antes de permitir outro envio…",
      requestUnsettled:
        "O serviço nunca mostrou este pedido em andamento. Verifique o episódio antes de tentar de novo.",
      rewriteRolledBack: "A reescrita não foi concluída. Seu roteiro não mudou.",
      scriptDone: "Roteiro pronto.",
      scriptFailed: "O roteiro deste episódio falhou. Reescreva para tentar de novo.",
      scriptMissing: "Este episódio ainda não tem roteiro.",
      statusFailed: "Não foi possível ler o episódio.",
    },
    shotEditor: {
      addLine: "Adicionar fala",
      direction: "Direção",
      lineText: "Fala {{n}}",
      play: "Reproduzir plano",
      removeLine: "Remover fala {{n}}",
      tabEdit: "Editar",
      tabVersions: "Versões",
    },
    works: {
      assemblyHint: "Todos os planos foram filmados. Monte-os no episódio.",
      exportPdf: "Exportar roteiro em PDF",
      exportVideo: "Exportar vídeo",
      savedIn: "“{{file}}” salvo em {{folder}}",
    },
  },
} satisfies DesktopTexts;
