import type { DesktopTexts } from "../../texts";

// The connection sheet: sign-in picker, code fields and the language setting.
export default {
  desktop: {
    account: {
      kicker: "Sorvanta account",
      title: "Account and settings",
      localTitle: "Sign in to Sorvanta",
      localDesc: "Continue with Apple, email, or a mainland China phone number.",
      localDescWithoutPhone: "Continue with Apple or email.",
      appleAction: "Sign in with Apple",
      emailMethod: "Email",
      emailRegion: "WORLDWIDE",
      phoneMethod: "Phone",
      email: "Email address",
      phone: "Mainland China phone",
      emailPlaceholder: "you@example.com",
      phonePlaceholder: "11-digit number",
      code: "Verification code",
      codePlaceholder: "Enter code",
      sentEmail: "Code sent. Check your inbox and enter it above.",
      sentPhone: "Code sent by SMS. Enter it above.",
      oneCodeEmail: "One code signs you in or creates your account.",
      mainlandOnly: "SMS verification currently supports mainland China (+86).",
      language: "Language",
      languageDesc: "The interface and server messages use this language.",
      channelDevelopment: "Development build",
      channelDirect: "Direct edition",
      invalidEmail: "Enter a valid email address.",
      invalidPhone: "Enter a valid 11-digit mainland China phone number.",
      missingCode: "Enter the verification code to continue.",
      sendFailed: "Could not send the verification code.",
      signInFailed: "Could not sign in to Sorvanta.",
      appleExpired: "The Apple sign-in expired before it was finished. Try again.",
      appleRejected: "Apple did not accept the sign-in.",
      appleUnavailable:
        "Apple sign-in is not available in this build. Check its Apple developer signing and try again.",
      systemKeyring: "system keyring",
    },
    authPicker: {
      or: "OR",
      webBrowser: "SECURE BROWSER",
      nativeMac: "NATIVE macOS",
    },
  },
} satisfies DesktopTexts;
