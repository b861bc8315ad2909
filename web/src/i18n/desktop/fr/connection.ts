import type { DesktopTexts } from "../../texts";

// The connection sheet: sign-in picker, code fields and the language setting.
export default {
  desktop: {
    account: {
      kicker: "Compte Sorvanta",
      title: "Compte et réglages",
      localTitle: "Se connecter à Sorvanta",
      localDesc: "Continuez avec Apple, l’e-mail ou un numéro de téléphone de Chine continentale.",
      localDescWithoutPhone: "Continuez avec Apple ou l’e-mail.",
      appleAction: "Se connecter avec Apple",
      emailMethod: "E-mail",
      emailRegion: "MONDE ENTIER",
      phoneMethod: "Téléphone",
      email: "Adresse e-mail",
      phone: "Téléphone de Chine continentale",
      emailPlaceholder: "vous@exemple.fr",
      phonePlaceholder: "Numéro à 11 chiffres",
      code: "Code de vérification",
      codePlaceholder: "Saisir le code",
      sentEmail: "Code envoyé. Consultez votre boîte de réception et saisissez-le ci-dessus.",
      sentPhone: "Code envoyé par SMS. Saisissez-le ci-dessus.",
      oneCodeEmail: "Un seul code vous connecte ou crée votre compte.",
      mainlandOnly:
        "La vérification par SMS ne prend en charge que la Chine continentale (+86) pour le moment.",
      language: "Langue",
      languageDesc: "L’interface et les messages du serveur utilisent cette langue.",
      channelDevelopment: "Version de développement",
      channelDirect: "Édition directe",
      invalidEmail: "Saisissez une adresse e-mail valide.",
      invalidPhone: "Saisissez un numéro de Chine continentale valide à 11 chiffres.",
      missingCode: "Saisissez le code de vérification pour continuer.",
      sendFailed: "Impossible d’envoyer le code de vérification.",
      signInFailed: "Impossible de se connecter à Sorvanta.",
      appleExpired: "La connexion avec Apple a expiré avant d'être terminée. Réessayez.",
      appleRejected: "Apple n'a pas accepté la connexion.",
      appleUnavailable:
        "La connexion avec Apple n’est pas disponible dans cette version. Vérifiez sa signature de développeur Apple et réessayez.",
      systemKeyring: "trousseau du système",
    },
    authPicker: {
      or: "OU",
      webBrowser: "NAVIGATEUR SÉCURISÉ",
      nativeMac: "macOS NATIF",
    },
  },
} satisfies DesktopTexts;
