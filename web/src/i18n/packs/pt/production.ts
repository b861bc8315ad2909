import type { PackTexts } from "../namespaces";

// The production sheet and the shot editor: script, frames, filming, reshoots and the final cut.
export default {
  drama: {
    assemble: {
      confirm: {
        cta: "Montar episódio",
      },
      menuPlay: "Ver corte final",
      menuProcessing: "Montando o episódio…",
      menuQueuing: "Na fila…",
      menuStart: "Pronto para o corte final",
      queued: "Montagem na fila: o corte final aparece aqui quando ficar pronto.",
    },
    blockRetake: {
      block: "Planos {{from}}–{{to}} · {{s}} s",
      blockSingle: "Plano {{n}} · {{s}} s",
      perShotAsk: "Refazer plano a plano",
      perShotDescTag: "Cada plano deste bloco é filmado de novo separadamente.",
      retake_one: "Refazer este bloco −{{count}} crédito",
      retake_other: "Refazer este bloco −{{count}} créditos",
      retakeDescTag: "Os planos deste bloco são filmados de novo de uma vez.",
      title: "Refazer um bloco",
    },
    clip: {
      realFaceTierSwitch: "Refazer em HD plano a plano",
    },
    common: {
      done: "Concluído",
      retry: "Tentar de novo",
      save: "Salvar",
    },
    episodeReview: {
      checkContinuity: "Verificar continuidade",
      continuityIssue: "Ep. {{n}} · {{issue}}",
      continuityOk: "Nenhum problema de continuidade.",
      continuityTitle: "Continuidade",
      estimateEpisode_one: "Filmar o {{count}} plano restante",
      estimateEpisode_other: "Filmar os {{count}} planos restantes",
      estimateEpisodeProvisional:
        "Cerca de {{credits}} por {{shots}}; o preço final é definido ao começar.",
      imagesStarted: "Os quadros estão sendo desenhados.",
      mixByStar: "Filmar os planos com estrela em qualidade maior",
      shootStarted: "As filmagens começaram.",
    },
    errors: {
      busy: "Já há uma geração em andamento",
      needBoardImage: "Desenhe o quadro deste plano antes de filmá-lo.",
      realfaceBody:
        "Este plano mostra o rosto de uma pessoa real, que este motor não consegue filmar. Escolha um motor HD e tente de novo.",
    },
    gallery: {
      draw: "Desenhar quadro",
      drawPlaceholder: "Opcional: o que este quadro deve mostrar?",
      drawStarted: "O quadro está sendo desenhado.",
      drawTitle: "Desenhar este plano",
      lockedByVideo: "Este plano já foi filmado, então o quadro não pode ser redesenhado.",
      redraw: "Redesenhar quadro",
      redrawPlaceholder: "Opcional: o que deve mudar?",
      redrawStarted: "O quadro está sendo redesenhado.",
      redrawTitle: "Redesenhar este plano",
    },
    player: {
      generateVideo: "Filmar este plano",
      regenerateVideo: "Refilmar este plano",
    },
    reader: {
      applyConfirmBody:
        "Aplicar suas edições reescreve o storyboard do episódio; os quadros e vídeos serão refeitos.",
      applyConfirmTitle: "Aplicar suas edições?",
      applyCta_one: "Aplicar · {{count}} crédito",
      applyCta_other: "Aplicar · {{count}} créditos",
      applyDirty: "Seu roteiro editado foi salvo, mas ainda não aplicado.",
      applyStarted: "Aplicando suas edições…",
      discard: "Restaurar versão anterior",
      discarded: "A versão anterior voltou.",
      editEmpty: "O roteiro não pode ficar vazio.",
      editSave: "Salvar roteiro",
      editSaved: "Salvo",
      editTitle: "Editar o roteiro",
      oldVersion: "Versão anterior",
      rewrite: "Reescrever com IA",
      rewriteChipConflict: "Acirrar o conflito",
      rewriteChipHappyEnd: "Dê um final feliz",
      rewriteChipTighter: "Deixe mais enxuto",
      rewriteForceBody:
        "Este episódio já tem quadros ou vídeos. Reescrever o roteiro os substitui; salve antes o que quiser manter.",
      rewriteForceTitle: "Reescrever e substituir a mídia?",
      rewritePlaceholder: "Como a IA deve mudar este episódio? (opcional)",
    },
    transition: {
      cut: "Corte",
      dissolve: "Dissolução",
      fade: "Esmaecer",
    },
    versions: {
      empty: "Ainda não há versões.",
      sourceAi: "IA",
      sourceManual: "Manual",
      sourceUpload: "Enviada",
    },
    workflow: {
      autoLeave: "Você pode fechar esta janela: o trabalho continua na nuvem.",
      budgetDue: "A pagar agora",
      budgetFree: "Grátis",
      budgetNextStep: "Próximo · {{step}}",
      ctaImagesNoPrice: "Desenhar todos os quadros",
      ctaVideosNoPrice: "Filmar todos os planos",
      reason_assemble: "Todos os planos foram filmados. Monte o corte final na próxima aba.",
      reason_choice_direction: "Os quadros estão prontos. Revise-os e depois filme os planos.",
      reason_credits: "Seu saldo não cobre esta estimativa.",
      reason_image_review_anchor:
        "Os quadros são a base de cada plano. Desenhe primeiro e depois filme.",
      storyboardReviewTitle: "Desenhar os quadros do storyboard",
    },
    workshop: {
      starShot: "Marcar com estrela",
      unstarShot: "Remover estrela",
      upgradeHD: "Quadro HD",
      uploadMine: "Usar minha imagem",
      uploadedBadge: "Enviada",
    },
  },
} satisfies PackTexts;
