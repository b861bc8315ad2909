import type { DesktopTexts } from "../../texts";

// The works library: its heading, filters, clip history, empty states and exports.
export default {
  desktop: {
    works: {
      create: "Nueva obra",
      saveLocal: "Guardar en el equipo",
      clipsSignInTitle: "Inicia sesión para ver tus clips",
      clipsSignInBody:
        "Tus clips rápidos se guardan con tu cuenta, en cualquier ordenador que uses.",
      empty: "Tu próxima historia empieza aquí",
      emptyBody: "Empieza un drama o graba un clip rápido. Todo lo que crees se guarda aquí.",
      moreActions: "Acciones de la obra",
      noExports: "Todavía no hay archivos listos para exportar.",
      exportNotReady: "Este archivo aún no está listo. Actualiza e inténtalo de nuevo.",
      collectionsError: "No se pudieron cargar las colecciones. Prueba a actualizar.",
      refresh: "Actualizar",
      typeFilter: "Tipo de obra",
      statusFilter: "Estado de producción",
    },
    quickClipHistory: {
      historyError:
        "No se pudo cargar el historial de clips rápidos. Vuelve a intentarlo para revisar tus tareas.",
      olderError: "No se pudieron cargar los registros anteriores. Inténtalo de nuevo.",
      loadMore: "Cargar registros anteriores",
      loadingMore: "Cargando registros anteriores…",
      taskError: "No se pudo actualizar esta tarea. Se muestra su último estado conocido.",
    },
  },
} satisfies DesktopTexts;
