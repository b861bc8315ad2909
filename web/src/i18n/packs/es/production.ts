import type { PackTexts } from "../namespaces";

// The production sheet and the shot editor: script, frames, filming, reshoots and the final cut.
export default {
  drama: {
    assemble: {
      confirm: {
        cta: "Montar episodio",
      },
      menuPlay: "Ver el montaje final",
      menuProcessing: "Montando el episodio…",
      menuQueuing: "En cola…",
      menuStart: "Listo para el montaje final",
      queued: "Montaje en cola: el corte final aparecerá aquí cuando esté listo.",
    },
    blockRetake: {
      block: "Planos {{from}}–{{to}} · {{s}} s",
      blockSingle: "Plano {{n}} · {{s}} s",
      perShotAsk: "Repetir plano a plano",
      perShotDescTag: "Cada plano de este bloque se vuelve a rodar por separado.",
      retake_one: "Repetir este bloque −{{count}} crédito",
      retake_other: "Repetir este bloque −{{count}} créditos",
      retakeDescTag: "Los planos de este bloque se vuelven a rodar de una vez.",
      title: "Repetir un bloque",
    },
    clip: {
      realFaceTierSwitch: "Repetir en HD plano a plano",
    },
    common: {
      done: "Listo",
      retry: "Reintentar",
      save: "Guardar",
    },
    episodeReview: {
      checkContinuity: "Revisar continuidad",
      continuityIssue: "Ep. {{n}} · {{issue}}",
      continuityOk: "No se encontraron problemas de continuidad.",
      continuityTitle: "Continuidad",
      estimateEpisode_one: "Rodar el {{count}} plano restante",
      estimateEpisode_other: "Rodar los {{count}} planos restantes",
      estimateEpisodeProvisional:
        "Aproximadamente {{credits}} por {{shots}}; el precio final se fija al empezar.",
      imagesStarted: "Se están dibujando los fotogramas.",
      mixByStar: "Rodar los planos destacados con más calidad",
      shootStarted: "El rodaje ha empezado.",
    },
    errors: {
      busy: "Ya hay una generación en curso",
      needBoardImage: "Dibuja el fotograma de este plano antes de rodarlo.",
      realfaceBody:
        "Este plano muestra la cara de una persona real y este motor no puede rodarlo. Elige un motor HD y vuelve a intentarlo.",
    },
    gallery: {
      draw: "Dibujar fotograma",
      drawPlaceholder: "Opcional: ¿qué debe mostrar este fotograma?",
      drawStarted: "Se está dibujando el fotograma.",
      drawTitle: "Dibujar este plano",
      lockedByVideo: "Este plano ya está rodado, así que su fotograma no se puede redibujar.",
      redraw: "Redibujar fotograma",
      redrawPlaceholder: "Opcional: ¿qué debe cambiar?",
      redrawStarted: "Se está redibujando el fotograma.",
      redrawTitle: "Redibujar este plano",
    },
    player: {
      generateVideo: "Rodar este plano",
      regenerateVideo: "Volver a rodar este plano",
    },
    reader: {
      applyConfirmBody:
        "Aplicar tus cambios reescribe el guion gráfico del episodio; sus fotogramas y vídeos se harán de nuevo.",
      applyConfirmTitle: "¿Aplicar tus cambios?",
      applyCta_one: "Aplicar · {{count}} crédito",
      applyCta_other: "Aplicar · {{count}} créditos",
      applyDirty: "Tu guion editado está guardado pero aún no se ha aplicado.",
      applyStarted: "Aplicando tus cambios…",
      discard: "Restaurar versión anterior",
      discarded: "Se ha restaurado la versión anterior.",
      editEmpty: "El guion no puede estar vacío.",
      editSave: "Guardar guion",
      editSaved: "Guardado",
      editTitle: "Editar el guion",
      oldVersion: "Versión anterior",
      rewrite: "Reescribir con IA",
      rewriteChipConflict: "Afilar el conflicto",
      rewriteChipHappyEnd: "Dale un final feliz",
      rewriteChipTighter: "Hazlo más ágil",
      rewriteForceBody:
        "Este episodio ya tiene fotogramas o vídeos. Reescribir el guion los sustituye; guarda antes lo que quieras conservar.",
      rewriteForceTitle: "¿Reescribir y sustituir el material?",
      rewritePlaceholder: "¿Cómo debe cambiar la IA este episodio? (opcional)",
    },
    transition: {
      cut: "Corte",
      dissolve: "Fundido encadenado",
      fade: "Fundido",
    },
    versions: {
      empty: "Aún no hay versiones.",
      sourceAi: "IA",
      sourceManual: "Manual",
      sourceUpload: "Subida",
    },
    workflow: {
      autoLeave: "Puedes cerrar esta ventana: el trabajo sigue en la nube.",
      budgetDue: "A pagar ahora",
      budgetFree: "Gratis",
      budgetNextStep: "Siguiente · {{step}}",
      ctaImagesNoPrice: "Dibujar todos los fotogramas",
      ctaVideosNoPrice: "Rodar todos los planos",
      reason_assemble:
        "Todos los planos están rodados. Monta el corte final en la pestaña siguiente.",
      reason_choice_direction: "Los fotogramas están listos. Revísalos y rueda los planos.",
      reason_credits: "Tu saldo no cubre este presupuesto.",
      reason_image_review_anchor:
        "Los fotogramas son la base de cada plano. Dibújalos primero y luego rueda.",
      storyboardReviewTitle: "Dibujar los fotogramas del guion gráfico",
    },
    workshop: {
      starShot: "Destacar este plano",
      unstarShot: "Quitar destacado",
      upgradeHD: "Fotograma HD",
      uploadMine: "Usar mi imagen",
      uploadedBadge: "Subida",
    },
  },
} satisfies PackTexts;
