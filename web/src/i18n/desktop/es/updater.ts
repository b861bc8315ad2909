import type { DesktopTexts } from "../../texts";

// The desktop updater's notice, settings block and sidebar entry.
export default {
  desktop: {
    updater: {
      sidebarCheck: "Buscar actualizaciones",
      sidebarAvailable: "Nueva versión",
      sidebarDownloadPage: "Descargar la última versión",
      title: "Actualizaciones de escritorio",
      available: "Sorvanta {{version}} está disponible",
      currentVersion: "Versión instalada: {{version}}",
      current: "Tienes la versión más reciente.",
      check: "Buscar actualizaciones",
      checking: "Buscando actualizaciones…",
      view: "Ver actualización",
      download: "Descargar actualización",
      downloading: "Descargando actualización…",
      retrying: "Conexión interrumpida. Reintentando…",
      verifying: "Verificando actualización…",
      downloaded: "Firma verificada. La actualización está lista.",
      restart: "Reiniciar e instalar",
      restarting: "Preparando el reinicio…",
      installing: "Instalando la actualización y reiniciando…",
      later: "Más tarde",
      close: "Cerrar",
      retry: "Reintentar",
      progress: "{{downloaded}} / {{total}} MB",
      progressUnknown: "{{downloaded}} MB descargados",
      speedMB: "{{speed}} MB/s",
      speedKB: "{{speed}} KB/s",
      remaining: "Quedan unos {{time}}",
      estimating: "Calculando la velocidad de descarga…",
      failed: "No se pudo buscar ni descargar la actualización. Inténtalo de nuevo.",
      signatureFailed:
        "No se pudo verificar la firma de la actualización. Se bloqueó la instalación.",
      installFailed:
        "No se pudo instalar la actualización. Inténtalo de nuevo o descárgala desde el sitio web.",
      restartBlocked: "Termina la operación en curso y guarda tu trabajo antes de reiniciar.",
      notConfigured:
        "Las actualizaciones desde la aplicación no están disponibles en esta versión. Descarga la última versión desde el sitio web.",
      unsupported:
        "Las actualizaciones desde la aplicación no están disponibles para esta instalación. Usa la descarga del sitio web.",
      preview:
        "La búsqueda de actualizaciones está disponible en la aplicación de escritorio instalada.",
      downloadPage: "Abrir la página de descarga",
    },
  },
} satisfies DesktopTexts;
