import type { PackTexts } from "../namespaces";

// The shell's navigation, creation paths, AI-consent question and shared labels.
export default {
  drama: {
    tabs: {
      create: "Criar",
      works: "Obras",
    },
    cast: {
      title: "Meu elenco",
    },
    works: {
      dramaKind: "Dramas curtos",
      clipKind: "Clipes rápidos",
      collectionKind: "Coleções",
    },
    home: {
      creationEyebrow: "Escolha como filmar",
      creationHint: "Por resultado e controle",
      clipTag: "COMECE AQUI",
      ctaClip: "Gravar um clipe",
      ctaClipSub: "Um prompt ou uma foto vira um vídeo curto",
      stepTag: "CONTROLE TOTAL",
      ctaDirector: "Modo diretor",
      ctaDirectorSub: "Roteiro → storyboard → vídeo",
      ctaDrama: "Fazer um drama completo",
      ctaDramaSub: "Escolha um gênero e um protagonista; nós escrevemos e filmamos os episódios",
    },
    gallery: {
      statusReview: "Em revisão",
      statusCompleted: "Concluído",
      filterOngoing: "Em produção",
    },
    series: {
      draft: "Rascunho",
    },
    common: {
      netRetry: "Falha na rede — tente novamente.",
      generating: "Gerando",
      subtitles: "Legendas",
      muteOn: "Sem som",
      muteOff: "Som",
      delete: "Excluir",
      cancel: "Cancelar",
    },
    aiConsent: {
      title: "Sobre a geração por IA",
      intro:
        "O Sorvanta usa modelos de IA para transformar suas ideias, roteiros e fotos em roteiros, imagens, vozes e vídeo.",
      dataText:
        "O que você digita e envia vai para nossos provedores de IA apenas para criar seu conteúdo.",
      guard1: "Seu conteúdo nunca é usado para treinar modelos públicos.",
      guard2: "Você pode excluir seus projetos e envios a qualquer momento.",
      guard3: "O conteúdo gerado é seu, dentro dos nossos termos de serviço.",
      decline: "Agora não",
      agree: "Concordar e continuar",
    },
  },
  showcase: {
    tab: "Vitrine",
  },
  academy: {
    navigationTitle: "Academia",
  },
  mine: {
    menu: {
      agreement: "Termos",
      privacy: "Privacidade",
      feedback: "Ajuda",
      settings: "Configurações",
    },
  },
  common: {
    normal: {
      unknownError: "Algo deu errado",
      loading: "Carregando...",
    },
  },
} satisfies PackTexts;
