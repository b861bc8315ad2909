import type { DesktopTexts } from "../../texts";

// The connection sheet: sign-in picker, code fields and the language setting.
export default {
  desktop: {
    account: {
      kicker: "Cuenta de Sorvanta",
      title: "Cuenta y ajustes",
      localTitle: "Inicia sesión en Sorvanta",
      localDesc: "Continúa con Apple, correo electrónico o un teléfono de China continental.",
      localDescWithoutPhone: "Continúa con Apple o correo electrónico.",
      appleAction: "Iniciar sesión con Apple",
      emailMethod: "Correo",
      emailRegion: "MUNDIAL",
      phoneMethod: "Teléfono",
      email: "Dirección de correo",
      phone: "Teléfono de China continental",
      emailPlaceholder: "tu@ejemplo.es",
      phonePlaceholder: "Número de 11 dígitos",
      code: "Código de verificación",
      codePlaceholder: "Introduce el código",
      sentEmail: "Código enviado. Revisa tu bandeja de entrada e introdúcelo arriba.",
      sentPhone: "Código enviado por SMS. Introdúcelo arriba.",
      oneCodeEmail: "Un solo código inicia tu sesión o crea tu cuenta.",
      mainlandOnly: "La verificación por SMS solo admite China continental (+86) por ahora.",
      language: "Idioma",
      languageDesc: "La interfaz y los mensajes del servidor usan este idioma.",
      channelDevelopment: "Versión de desarrollo",
      channelDirect: "Edición directa",
      invalidEmail: "Introduce una dirección de correo válida.",
      invalidPhone: "Introduce un teléfono válido de China continental de 11 dígitos.",
      missingCode: "Introduce el código de verificación para continuar.",
      sendFailed: "No se pudo enviar el código de verificación.",
      signInFailed: "No se pudo iniciar sesión en Sorvanta.",
      appleExpired: "El inicio de sesión con Apple caducó antes de terminar. Inténtalo de nuevo.",
      appleRejected: "Apple no aceptó el inicio de sesión.",
      appleUnavailable:
        "El inicio de sesión con Apple no está disponible en esta compilación. Revisa su firma de desarrollador de Apple e inténtalo de nuevo.",
      systemKeyring: "llavero del sistema",
    },
    authPicker: {
      or: "O",
      webBrowser: "NAVEGADOR SEGURO",
      nativeMac: "macOS NATIVO",
    },
  },
} satisfies DesktopTexts;
