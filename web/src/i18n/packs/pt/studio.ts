import type { PackTexts } from "../namespaces";

// The studio: outline review, workbench, project characters and settings, adding an episode.
export default {
  drama: {
    common: {
      creditsCount_one: "{{count}} crédito",
      creditsCount_other: "{{count}} créditos",
      shotsCount_one: "{{count}} plano",
      shotsCount_other: "{{count}} planos",
      confirm: "Confirmar",
    },
    workflow: {
      title: "Oficina do episódio",
      stepScript: "Roteiro",
      stepImage: "Quadros",
      stepVideo: "Filmagem",
      stepCut: "Corte final",
    },
    outline: {
      title: "Esboço",
      editEp: "Editar",
      editTitle: "Editar episódio",
      fieldTitle: "Título",
      fieldSynopsis: "Resumo",
      save: "Salvar",
      saving: "Salvando…",
      mergeUp: "Juntar ao anterior",
      skipEp: "Pular",
      lastOne: "É preciso pelo menos um episódio",
      failed: "O esboço falhou — créditos devolvidos",
      waiting: "O roteirista-chefe está escrevendo…",
      episodesTitle: "Episódios",
      episodesCount_one: "{{count}} episódio",
      episodesCount_other: "{{count}} episódios",
      editHint: "Edite, junte ou pule episódios antes de confirmar.",
      writeEndingTitle: "Como deve terminar?",
      endingAiDecides: "Deixar a IA decidir",
      endingMine: "Eu escrevo",
      endingHint: "uma ou duas frases bastam",
      scriptCostTitle: "Escrita do roteiro (cobrada agora)",
      scriptCostDetail_one: "Roteiro de {{count}} episódio",
      scriptCostDetail_other: "Roteiros de {{count}} episódios",
      mediaLaterDetail: "Quadros e filmagem são cobrados depois, plano a plano: {{boards}}",
      confirmScriptHint: "O roteiro de cada episódio é escrito agora e cobrado uma única vez.",
      mediaStopAnytime: "Você pode parar antes dos quadros e da filmagem a qualquer momento.",
    },
    casting: {
      title: "Elenco",
      sheetTitle: "Elenco de {{name}}",
      aiGhost: "A IA vai criar",
      protagonist: "Protagonista",
      headline_one: "{{count}} personagem nesta história",
      headline_other: "{{count}} personagens nesta história",
      subline: "Escolha o elenco da sua biblioteca ou deixe a IA criá-los.",
      emptyRosterHint:
        "Sua biblioteca de elenco ainda não tem personagens prontos, então a IA vai criar todos os papéis.",
      confirmCta: "Confirmar elenco · Ação!",
    },
    cast: {
      edit: {
        title: "Editar",
        save: "Salvar",
        delete: "Excluir personagem",
        deleteConfirmTitle: "Excluir este personagem?",
        deleteConfirmBody: "{{name}} será removido desta história.",
        portraitStaleTitle: "Retrato desatualizado",
        portraitStaleBody:
          "A descrição mudou. Gere o retrato de novo ou envie uma foto para que ele combine.",
      },
      create: {
        needName: "Dê um nome ao personagem.",
        needDesc: "Descreva o personagem.",
        photoError: "Não foi possível enviar a foto. Tente outra.",
        photoGuide: {
          title: "Usar uma foto de referência",
          realisticLimit:
            "A foto de uma pessoa real só pode ser usada com a permissão dela; o retrato segue a foto de perto.",
        },
        voice: {
          disclaimer: "As vozes são sintéticas e apenas se aproximam do estilo escolhido.",
        },
      },
      age: {
        teen: "Adolescente",
        youth: "Jovem",
        adult: "Adulto",
        mid: "Meia-idade",
        senior: "Idoso",
      },
      empty: {
        title: "Ainda não há personagens",
        body: "Os personagens da história aparecem aqui quando o esboço estiver escrito.",
      },
      consent: {
        text: "Confirmo que posso usar esta foto e concordo que ela seja usada para criar este personagem.",
      },
    },
    characters: {
      title: "Elenco",
      consistencyHint:
        "Os retratos mantêm cada personagem com a mesma aparência em todos os planos.",
      generating: "Retrato em andamento…",
      failed: "O retrato falhou",
      uploadSource: "Da sua foto",
      protagonist: "Protagonista",
      supporting: "Coadjuvante",
      regenerate: "Gerar retrato de novo",
      regenSubmit_one: "Gerar de novo · {{count}} crédito",
      regenSubmit_other: "Gerar de novo · {{count}} créditos",
      upload: "Enviar uma referência",
      notes: "Notas do retrato",
      notesPlaceholder: "ex.: cabelo mais curto, um cachecol vermelho",
      fieldName: "Nome",
      fieldDescription: "Descrição",
      fieldGender: "Gênero",
      fieldAge: "Idade",
      fieldVoice: "Voz",
      genderFemale: "Feminino",
      genderMale: "Masculino",
      price_one: "Retrato: {{count}} crédito",
      price_other: "Retrato: {{count}} créditos",
      list: "Personagens",
    },
    voicePicker: {
      auto: "Automática",
      autoHint: "de acordo com o personagem",
      styles: {
        deep_magnetic: "Grave e magnética",
        bright_clear: "Brilhante e clara",
        husky: "Rouca",
        gentle_soft: "Suave e gentil",
        lazy_calm: "Relaxada e tranquila",
        cold_distant: "Fria e distante",
        sweet_playful: "Doce e brincalhona",
        powerful: "Potente",
      },
    },
    clip: {
      photoConsentAgree: "Tenho permissão",
    },
    tone: {
      aiBadge: "Escolha da IA",
      names: {
        blaze: "Chama",
        still: "Calma",
        noir: "Sombrio",
        warm: "Acolhedor",
        wild: "Selvagem",
      },
      reasons: {
        blaze: "Cortes rápidos e muito em jogo",
        still: "Momentos tranquilos e demorados",
        noir: "Sombras, segredos e chuva",
        warm: "Luz suave e corações próximos",
        wild: "Cores ousadas e surpresas",
      },
    },
    titleHooks: {
      regenerate: "Embaralhar",
      label: "Ideias de título da IA",
      styles: {
        suspense: "Tensão",
        contrast: "Contraste",
        timejump: "Salto no tempo",
      },
    },
    clipTiers: {
      names: {
        standard: "Padrão",
        hd: "Alta definição",
        cinema: "Cinematográfico",
      },
    },
    clipCollections: {
      addToNone: "Fora de coleções",
      form: {
        createBtn: "Criar coleção",
      },
    },
    addEpisode: {
      continueTitle: "Continue a história",
      title: "Adicionar um episódio",
      continueDesc: "O novo episódio começa onde o anterior terminou.",
      directionLabel: "O que acontece depois?",
      directionPlaceholderGeneric: "Uma linha de direção, ex.: um antigo rival volta à cidade",
      suggestLabel: "Ideias da IA",
      suggestCta: "Sugerir ideias",
      suggestLoading: "Pensando…",
      lengthLabel: "Duração do episódio",
      depthLabel: "Até onde vamos?",
      depthBoards: "Storyboard primeiro",
      depthFilm: "Até o vídeo",
      estTotal_one: "~{{count}} crédito",
      estTotal_other: "~{{count}} créditos",
      depthBoardsNote_one: "Filmar custa cerca de {{count}} crédito a mais que o storyboard",
      depthBoardsNote_other: "Filmar custa cerca de {{count}} créditos a mais que o storyboard",
      confirm: "Criar e filmar",
      confirmBoards: "Criar storyboard",
      continueLocked: "Ainda não há nada para continuar",
    },
    firstShot: {
      durFlash: "Relâmpago ~15 s",
      durShort: "Curto ~30 s",
      durStandard: "Padrão ~60 s",
    },
    assemble: {
      notReady_one:
        "{{count}} plano deste episódio ainda está pendente — espere terminar e depois monte",
      notReady_other:
        "{{count}} planos deste episódio ainda estão pendentes — espere terminarem e depois monte",
    },
  },
  showcase: {
    cast: {
      priceUnavailable:
        "Não foi possível obter o preço agora — tente mais tarde ou atualize o app.",
    },
  },
  common: {
    normal: {
      saved: "Salvo",
      save: "Salvar",
      finish: "Concluir",
    },
  },
} satisfies PackTexts;
