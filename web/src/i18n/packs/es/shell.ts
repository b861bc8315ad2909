import type { PackTexts } from "../namespaces";

// The shell's navigation, creation paths, AI-consent question and shared labels.
export default {
  drama: {
    tabs: {
      create: "Crear",
      works: "Obras",
    },
    cast: {
      title: "Mi reparto",
    },
    works: {
      dramaKind: "Dramas cortos",
      clipKind: "Clips rápidos",
      collectionKind: "Colecciones",
    },
    home: {
      creationEyebrow: "Elige cómo rodar",
      creationHint: "Según el resultado y el control",
      clipTag: "EMPIEZA AQUÍ",
      ctaClip: "Rodar un clip",
      ctaClipSub: "Un prompt o una foto se convierten en un video corto",
      stepTag: "CONTROL TOTAL",
      ctaDirector: "Modo director",
      ctaDirectorSub: "Guion → guion gráfico → video",
      ctaDrama: "Hacer un drama completo",
      ctaDramaSub: "Elige un género y un protagonista; nosotros escribimos y rodamos los episodios",
    },
    gallery: {
      statusReview: "En revisión",
      statusCompleted: "Completado",
      filterOngoing: "En producción",
    },
    series: {
      draft: "Borrador",
    },
    common: {
      netRetry: "Fallo de red: inténtalo de nuevo.",
      generating: "Generando",
      subtitles: "Subtítulos",
      muteOn: "Silenciado",
      muteOff: "Sonido",
      delete: "Eliminar",
      cancel: "Cancelar",
    },
    aiConsent: {
      title: "Sobre la generación con IA",
      intro:
        "Sorvanta usa modelos de IA para convertir tus ideas, guiones y fotos en guiones, imágenes, voces y video.",
      dataText:
        "Lo que escribes y subes se envía a nuestros proveedores de IA solo para crear tu contenido.",
      guard1: "Tu contenido nunca se usa para entrenar modelos públicos.",
      guard2: "Puedes eliminar tus proyectos y archivos subidos cuando quieras.",
      guard3: "El contenido generado es tuyo, dentro de nuestras condiciones del servicio.",
      decline: "Ahora no",
      agree: "Aceptar y continuar",
    },
  },
  showcase: {
    tab: "Escaparate",
  },
  academy: {
    navigationTitle: "Academia",
  },
  mine: {
    menu: {
      agreement: "Términos",
      privacy: "Privacidad",
      feedback: "Ayuda",
      settings: "Ajustes",
    },
  },
  common: {
    normal: {
      unknownError: "Algo salió mal",
      loading: "Cargando...",
    },
  },
} satisfies PackTexts;
