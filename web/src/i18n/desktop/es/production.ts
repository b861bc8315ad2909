import type { DesktopTexts } from "../../texts";

// The production sheet, the shot editor and their exports.
export default {
  desktop: {
    feedback: {
      editShot: "Redibujar plano {{number}}…",
      editShotHint: "Abrir este plano en el editor",
      rewriteBody:
        "La IA reescribe el guion de este episodio según tu indicación. Después puedes restaurar la versión anterior.",
      rewriteTitle: "¿Reescribir este episodio?",
    },
    production: {
      assemblyOptions: "Opciones de montaje",
      backgroundMusic: "Música de fondo",
      balance: "Saldo",
      confirmCredits_one: "Confirmar · {{count}} crédito",
      confirmCredits_other: "Confirmar · {{count}} créditos",
      filmedEditLocked: "Este plano ya está rodado: su dirección y diálogo están bloqueados.",
      manualEditFree: "Editar a mano es gratis; aplicar los cambios tiene coste.",
      mediaComplete: "Todos los fotogramas y planos están hechos",
      finalCutNotReady: "Aún no está listo para el montaje final",
      mediaGateOtherScripts:
        "Aún se están escribiendo los guiones de otros episodios. El material podrá empezar cuando terminen.",
      mediaGateScriptRunning:
        "Se está escribiendo el guion de este episodio. El material podrá empezar cuando esté listo.",
      mediaGateUnavailable: "Ahora mismo no se puede crear material para este proyecto.",
      narrationCards: "Rótulos de narración",
      quoteSummary: "{{shots}} · {{credits}}, precio del servidor.",
      revertWarning:
        "El guion actual se sustituye por la versión anterior y los fotogramas y vídeos se harán de nuevo.",
      saveBeforeRewriteAssembled: "Guardar el corte final",
      saveBeforeRewriteFailed: "No se pudo guardar el archivo. No se cambió nada.",
      saveBeforeRewriteOptional: "Guardar es opcional y no inicia la reescritura.",
      saveBeforeRewriteSaved: "Guardado en tu ordenador.",
      saveBeforeRewriteSaving: "Guardando…",
      saveBeforeRewriteShot: "Guardar plano {{number}}",
      saveBeforeRewriteTitle: "¿Guardar antes tus vídeos?",
      saveBeforeRewriteWarning: "La reescritura sustituye los vídeos de este episodio.",
      starredCount_one: "{{count}} destacado",
      starredCount_other: "{{count}} destacados",
      stepFilming: "Rodaje",
      stepFinalCut: "Corte final",
      stepFrames: "Fotogramas",
      tabProduction: "Producción",
      transition: "Transición",
    },
    productionStatus: {
      accepted: "Solicitud aceptada. Siguiendo su progreso…",
      applyRolledBack: "No se completó la aplicación de tus cambios. Tu guion no ha cambiado.",
      checkStatus: "Comprobar estado",
      lastRewriteRolledBack: "La última reescritura no se completó, así que el guion se mantuvo.",
      loadLatest: "Cargar el último guion",
      newScriptAvailable: "Llegó un guion más reciente mientras editabas. Tu borrador se conserva.",
      operationFailed: "La solicitud no se completó. Revisa el episodio y vuelve a intentarlo.",
      refreshFailed: "No se pudo leer el estado más reciente.",
      requestUnknown:
        "El resultado del envío es desconocido. Comprobando el estado antes de permitir otro envío…",
      requestUnsettled:
        "El servicio nunca mostró esta solicitud en curso. Revisa el episodio antes de volver a intentarlo.",
      rewriteRolledBack: "La reescritura no se completó. Tu guion no ha cambiado.",
      scriptDone: "Guion listo.",
      scriptFailed: "El guion de este episodio falló. Reescríbelo para intentarlo de nuevo.",
      scriptMissing: "Este episodio aún no tiene guion.",
      statusFailed: "No se pudo leer el episodio.",
    },
    shotEditor: {
      addLine: "Añadir línea",
      direction: "Dirección",
      lineText: "Línea {{n}}",
      play: "Reproducir plano",
      removeLine: "Quitar línea {{n}}",
      tabEdit: "Editar",
      tabVersions: "Versiones",
    },
    works: {
      assemblyHint: "Todos los planos están rodados. Móntalos en el episodio.",
      exportPdf: "Exportar guion en PDF",
      exportVideo: "Exportar vídeo",
      savedIn: "«{{file}}» guardado en {{folder}}",
    },
  },
} satisfies DesktopTexts;
