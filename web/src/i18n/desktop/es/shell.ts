import type { DesktopTexts } from "../../texts";

// The shell's navigation, project rail, palette, status-line messages and its stand-ins for
// screens that a version does not have yet.
export default {
  desktop: {
    nav: {
      commands: "Comandos",
      account: "Cuenta y ajustes",
    },
    rail: {
      workspace: "Espacio de trabajo",
      find: "Buscar cualquier cosa",
      cloudConnected: "Nube conectada",
      cloudSynced_one: "{{count}} producción en la nube sincronizada.",
      cloudSynced_other: "{{count}} producciones en la nube sincronizadas.",
      localPreview: "Borradores locales",
      cloudAfterSignIn: "Inicia sesión para sincronizar tus producciones en la nube.",
    },
    palette: {
      label: "Paleta de comandos",
      placeholder: "Ir a una producción o comando…",
      none: "Ninguna producción ni comando coincide.",
      action: "Acción",
      navigate: "Navegar",
      settings: "Ajustes",
      production: "Producción",
      open: "Abrir",
      toggle: "Mostrar u ocultar",
    },
    toast: {
      connected_one: "Conexión segura · producciones en la nube encontradas: {{count}}.",
      connected_other: "Conexión segura · producciones en la nube encontradas: {{count}}.",
      disconnected: "Sesión cerrada. Los borradores locales siguen disponibles.",
      draft: "Borrador creado en este equipo. No se usaron créditos.",
    },
    library: {
      allWork: "Todo el trabajo",
    },
    studio: {
      preview: "Vista previa",
    },
    studioEmpty: {
      states: {
        cloudReadFailed: {
          body: "Se sigue mostrando el último capítulo conocido. Intenta actualizar sus detalles.",
        },
        localDraft: {
          body: "Has iniciado sesión. Este borrador guardado no se ha enviado a la nube y todavía no puede generarse.",
        },
      },
    },
    accountDeletion: {
      scheduledNotice:
        "Eliminación de Sorvanta programada. Tus otros productos de Veltrop no cambian.",
    },
    crash: {
      title: "Sorvanta Studio tuvo un problema",
      body: "Vuelve a cargar la ventana. Si el problema se repite, empieza de nuevo con un espacio de trabajo vacío.",
      reload: "Volver a cargar",
      reset: "Empezar con un espacio de trabajo vacío",
    },
  },
} satisfies DesktopTexts;
