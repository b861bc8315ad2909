import type { DesktopTexts } from "../../texts";

// The connection sheet: sign-in picker, code fields and the language setting.
export default {
  desktop: {
    account: {
      kicker: "Sorvanta-Konto",
      title: "Konto und Einstellungen",
      localTitle: "Bei Sorvanta anmelden",
      localDesc: "Weiter mit Apple, E-Mail oder einer Telefonnummer aus Festlandchina.",
      localDescWithoutPhone: "Weiter mit Apple oder E-Mail.",
      appleAction: "Mit Apple anmelden",
      emailMethod: "E-Mail",
      emailRegion: "WELTWEIT",
      phoneMethod: "Telefon",
      email: "E-Mail-Adresse",
      phone: "Telefon (Festlandchina)",
      emailPlaceholder: "du@beispiel.de",
      phonePlaceholder: "11-stellige Nummer",
      code: "Bestätigungscode",
      codePlaceholder: "Code eingeben",
      sentEmail: "Code gesendet. Sieh in deinem Posteingang nach und gib ihn oben ein.",
      sentPhone: "Code per SMS gesendet. Gib ihn oben ein.",
      oneCodeEmail: "Ein Code meldet dich an oder legt dein Konto an.",
      mainlandOnly: "Die SMS-Bestätigung unterstützt derzeit nur Festlandchina (+86).",
      language: "Sprache",
      languageDesc: "Oberfläche und Servermeldungen verwenden diese Sprache.",
      channelDevelopment: "Entwicklungsversion",
      channelDirect: "Direktversion",
      invalidEmail: "Gib eine gültige E-Mail-Adresse ein.",
      invalidPhone: "Gib eine gültige 11-stellige Telefonnummer aus Festlandchina ein.",
      missingCode: "Gib den Bestätigungscode ein, um fortzufahren.",
      sendFailed: "Der Bestätigungscode konnte nicht gesendet werden.",
      signInFailed: "Anmeldung bei Sorvanta fehlgeschlagen.",
      appleExpired:
        "Die Anmeldung mit Apple ist abgelaufen, bevor sie abgeschlossen war. Versuche es erneut.",
      appleRejected: "Apple hat die Anmeldung nicht angenommen.",
      appleUnavailable:
        "Die Anmeldung mit Apple ist in diesem Build nicht verfügbar. Prüfe die Apple-Entwicklersignatur und versuche es erneut.",
      systemKeyring: "Schlüsselbund des Systems",
    },
    authPicker: {
      or: "ODER",
      webBrowser: "SICHERER BROWSER",
      nativeMac: "NATIVES macOS",
    },
  },
} satisfies DesktopTexts;
