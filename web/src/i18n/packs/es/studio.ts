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
      title: "Taller del episodio",
      stepScript: "Guion",
      stepImage: "Fotogramas",
      stepVideo: "Rodaje",
      stepCut: "Montaje final",
    },
    outline: {
      title: "Esquema",
      editEp: "Editar",
      editTitle: "Editar episodio",
      fieldTitle: "Título",
      fieldSynopsis: "Resumen",
      save: "Guardar",
      saving: "Guardando…",
      mergeUp: "Unir al anterior",
      skipEp: "Omitir",
      lastOne: "Se necesita al menos un episodio",
      failed: "El esquema falló — créditos devueltos",
      waiting: "El guionista principal está escribiendo…",
      episodesTitle: "Episodios",
      episodesCount_one: "{{count}} episodio",
      episodesCount_other: "{{count}} episodios",
      editHint: "Edita, une u omite episodios antes de confirmar.",
      writeEndingTitle: "¿Cómo debería terminar?",
      endingAiDecides: "Que decida la IA",
      endingMine: "Lo escribo yo",
      endingHint: "basta con una o dos frases",
      scriptCostTitle: "Escritura del guion (se cobra ahora)",
      scriptCostDetail_one: "Guion de {{count}} episodio",
      scriptCostDetail_other: "Guiones de {{count}} episodios",
      mediaLaterDetail: "Los fotogramas y el rodaje se cobran después, plano a plano: {{boards}}",
      confirmScriptHint: "El guion de cada episodio se escribe ahora y se cobra una sola vez.",
      mediaStopAnytime: "Puedes detenerte antes de los fotogramas y el rodaje cuando quieras.",
    },
    casting: {
      title: "Reparto",
      sheetTitle: "Reparto de {{name}}",
      aiGhost: "Lo creará la IA",
      protagonist: "Protagonista",
      headline_one: "{{count}} personaje en esta historia",
      headline_other: "{{count}} personajes en esta historia",
      subline: "Elige el reparto de tu biblioteca o deja que la IA los cree.",
      emptyRosterHint:
        "Tu biblioteca de reparto aún no tiene personajes terminados, así que la IA creará todos los papeles.",
      confirmCta: "Confirmar reparto · ¡Acción!",
    },
    cast: {
      edit: {
        title: "Editar",
        save: "Guardar",
        delete: "Eliminar personaje",
        deleteConfirmTitle: "¿Eliminar este personaje?",
        deleteConfirmBody: "{{name}} se quitará de esta historia.",
        portraitStaleTitle: "Retrato desactualizado",
        portraitStaleBody:
          "La descripción cambió. Vuelve a generar el retrato o sube una foto para que coincida.",
      },
      create: {
        needName: "Ponle un nombre al personaje.",
        needDesc: "Describe al personaje.",
        photoError: "No se pudo subir la foto. Prueba con otra.",
        photoGuide: {
          title: "Usar una foto de referencia",
          realisticLimit:
            "La foto de una persona real solo puede usarse con su permiso; el retrato la seguirá de cerca.",
        },
        voice: {
          disclaimer: "Las voces son sintéticas y solo se aproximan al estilo elegido.",
        },
      },
      age: {
        teen: "Adolescente",
        youth: "Joven",
        adult: "Adulto",
        mid: "Mediana edad",
        senior: "Mayor",
      },
      empty: {
        title: "Aún no hay personajes",
        body: "Los personajes de la historia aparecerán aquí cuando el esquema esté escrito.",
      },
      consent: {
        text: "Confirmo que puedo usar esta foto y acepto que se use para crear este personaje.",
      },
    },
    characters: {
      title: "Reparto",
      consistencyHint:
        "Los retratos mantienen el mismo aspecto de cada personaje en todos los planos.",
      generating: "Retrato en curso…",
      failed: "El retrato falló",
      uploadSource: "De tu foto",
      protagonist: "Protagonista",
      supporting: "Secundario",
      regenerate: "Regenerar retrato",
      regenSubmit_one: "Regenerar · {{count}} crédito",
      regenSubmit_other: "Regenerar · {{count}} créditos",
      upload: "Subir una referencia",
      notes: "Notas del retrato",
      notesPlaceholder: "p. ej., pelo más corto, una bufanda roja",
      fieldName: "Nombre",
      fieldDescription: "Descripción",
      fieldGender: "Género",
      fieldAge: "Edad",
      fieldVoice: "Voz",
      genderFemale: "Femenino",
      genderMale: "Masculino",
      price_one: "Retrato: {{count}} crédito",
      price_other: "Retrato: {{count}} créditos",
      list: "Personajes",
    },
    voicePicker: {
      auto: "Automática",
      autoHint: "según el personaje",
      styles: {
        deep_magnetic: "Grave y magnética",
        bright_clear: "Brillante y clara",
        husky: "Ronca",
        gentle_soft: "Suave y amable",
        lazy_calm: "Relajada y tranquila",
        cold_distant: "Fría y distante",
        sweet_playful: "Dulce y juguetona",
        powerful: "Potente",
      },
    },
    clip: {
      photoConsentAgree: "Tengo permiso",
    },
    tone: {
      aiBadge: "Elección de la IA",
      names: {
        blaze: "Llama",
        still: "Calma",
        noir: "Negro",
        warm: "Cálido",
        wild: "Salvaje",
      },
      reasons: {
        blaze: "Cortes rápidos y mucho en juego",
        still: "Momentos serenos que se alargan",
        noir: "Sombras, secretos y lluvia",
        warm: "Luz suave y corazones cercanos",
        wild: "Color atrevido y sorpresas",
      },
    },
    titleHooks: {
      regenerate: "Mezclar",
      label: "Ideas de título de la IA",
      styles: {
        suspense: "Suspenso",
        contrast: "Contraste",
        timejump: "Salto temporal",
      },
    },
    clipTiers: {
      names: {
        standard: "Estándar",
        hd: "Alta definición",
        cinema: "Cine",
      },
    },
    clipCollections: {
      addToNone: "Sin colección",
      form: {
        createBtn: "Crear colección",
      },
    },
    addEpisode: {
      continueTitle: "Continúa la historia",
      title: "Añadir un episodio",
      continueDesc: "El nuevo episodio retoma donde terminó el anterior.",
      directionLabel: "¿Qué pasa después?",
      directionPlaceholderGeneric:
        "Una línea de dirección, p. ej., un antiguo rival vuelve al pueblo",
      suggestLabel: "Ideas de la IA",
      suggestCta: "Sugerir ideas",
      suggestLoading: "Pensando…",
      lengthLabel: "Duración del episodio",
      depthLabel: "¿Hasta dónde llegamos?",
      depthBoards: "Primero el guion gráfico",
      depthFilm: "Hasta el vídeo",
      estTotal_one: "~{{count}} crédito",
      estTotal_other: "~{{count}} créditos",
      depthBoardsNote_one: "Rodarlo cuesta unos {{count}} crédito más que el guion gráfico",
      depthBoardsNote_other: "Rodarlo cuesta unos {{count}} créditos más que el guion gráfico",
      confirm: "Crear y rodar",
      confirmBoards: "Crear guion gráfico",
      continueLocked: "Todavía no hay nada que continuar",
    },
    firstShot: {
      durFlash: "Flash ~15 s",
      durShort: "Corto ~30 s",
      durStandard: "Estándar ~60 s",
    },
    assemble: {
      notReady_one:
        "{{count}} plano de este episodio sigue pendiente — espera a que termine y después monta",
      notReady_other:
        "{{count}} planos de este episodio siguen pendientes — espera a que terminen y después monta",
    },
  },
  showcase: {
    cast: {
      priceUnavailable:
        "No se pudo obtener el precio ahora mismo — inténtalo más tarde o actualiza la app.",
    },
  },
  common: {
    normal: {
      saved: "Guardado",
      save: "Guardar",
      finish: "Terminar",
    },
  },
} satisfies PackTexts;
