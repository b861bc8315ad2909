import type { DesktopTexts } from "../../texts";

// The account centre's own texts: the membership panel, web billing, sign-out and deletion.
export default {
  desktop: {
    account: {
      version: "{{name}} {{version}} · {{platform}}",
      clearFailed: "No se pudo borrar la sesión.",
    },
    common: {
      disconnect: "Cerrar sesión",
    },
    store: {
      title: "Membresía y créditos",
      websiteBadge: "Sorvanta en la web",
      directDesc:
        "En la edición directa, gestiona la membresía y los créditos en el sitio web de Sorvanta.",
      manageWeb: "Gestionar en la web",
      shared: "La membresía, los proyectos y los créditos se comparten con el móvil y la web.",
      appStoreBadge: "Tienda integrada",
      appStoreDesc:
        "Suscríbete o añade créditos con el pago seguro integrado. La tienda indica tu precio local.",
      restore: "Restaurar compras",
      restoring: "Restaurando…",
      loading: "Cargando productos de la tienda integrada",
      subscriptions: "Membresía",
      credits: "Paquetes de créditos",
      perMonth: "/ mes",
      buy: "Comprar",
      buying: "Procesando…",
      active: "Actual",
      points_one: "{{count}} crédito",
      points_other: "{{count}} créditos",
      purchaseSuccess: "Compra confirmada. Tu cuenta está actualizada.",
      restoreSuccess_one: "Se restauró {{count}} suscripción.",
      restoreSuccess_other: "Se restauraron {{count}} suscripciones.",
      restoreNone: "No se encontró ninguna suscripción que restaurar.",
      deferred: "Esta compra está pendiente de aprobación.",
      unavailable: "Las compras integradas no están disponibles en este equipo.",
      verificationPending:
        "Es posible que la tienda haya aceptado el pago, pero la entrega no se completó. Para la membresía, usa Restaurar compras; para créditos, vuelve a intentar el mismo paquete.",
      catalogFailed: "No se pudieron cargar los productos de la tienda integrada.",
      purchaseFailed: "La compra no se completó. No se te ha cobrado.",
      restoreFailed: "No se pudieron restaurar las compras.",
      retry: "Reintentar",
      secure:
        "La tienda gestiona el pago. Sorvanta verifica la entrega antes de cerrar la transacción.",
    },
    storeWeb: {
      opening: "Abriendo la gestión de la cuenta en la web…",
      manualHint:
        "El sitio web se abre sin tu sesión de escritorio. Inicia sesión allí para gestionar la membresía o los créditos.",
      manualAction: "Inicia sesión en la web para recargar",
      authRequired: "Inicia sesión antes de abrir la gestión de la cuenta en la web.",
      authExpired: "No se pudo verificar tu sesión. Vuelve a iniciar sesión e inténtalo de nuevo.",
      network:
        "No se pudo conectar con la gestión de la cuenta en la web. Revisa tu conexión e inténtalo de nuevo.",
      browserFailed:
        "No se pudo abrir el navegador. Revisa tu navegador predeterminado e inténtalo de nuevo.",
      untrustedLink:
        "No se pudo verificar el enlace del sitio web. Actualiza la app o contacta con soporte.",
      unavailable: "La gestión de la cuenta en la web no está disponible. Inténtalo más tarde.",
    },
    accountDeletion: {
      action: "Eliminar la cuenta de Sorvanta",
      title: "Eliminar tu cuenta de Sorvanta",
      description:
        "Esto solo afecta a Sorvanta. Tu inicio de sesión compartido de Veltrop y tus cuentas en otros productos siguen activos. Tienes 7 días para cancelar; después se desactiva el acceso a Sorvanta y la cuenta de Sorvanta solo se conserva como registro eliminado de forma lógica.",
      subscriptionNotice:
        "Las suscripciones activas no se cancelan automáticamente. Gestiónalas en la tienda o el proveedor de pago donde te suscribiste.",
      typeToConfirm: "Escribe {{token}} para programar la eliminación.",
      invalidConfirmation: "Escribe {{token}} exactamente para continuar.",
      keepAccount: "Conservar Sorvanta",
      scheduleAction: "Programar eliminación",
      pendingTitle: "Eliminación de Sorvanta programada",
      pendingDescription: "Se hará efectiva el {{date}}. Puedes cancelarla antes.",
      cancelDeletion: "Cancelar eliminación",
      cancelledNotice: "Eliminación de Sorvanta cancelada.",
      error: "No se pudo actualizar la eliminación de la cuenta de Sorvanta.",
    },
  },
} satisfies DesktopTexts;
