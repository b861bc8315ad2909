import type { DesktopTexts } from "../../texts";

// The connection sheet: sign-in picker, code fields and the language setting.
export default {
  desktop: {
    account: {
      kicker: "Conta Sorvanta",
      title: "Conta e configurações",
      localTitle: "Entrar no Sorvanta",
      localDesc: "Continue com Apple, e-mail ou um telefone da China continental.",
      localDescWithoutPhone: "Continue com Apple ou e-mail.",
      appleAction: "Entrar com a Apple",
      emailMethod: "E-mail",
      emailRegion: "MUNDIAL",
      phoneMethod: "Telefone",
      email: "Endereço de e-mail",
      phone: "Telefone da China continental",
      emailPlaceholder: "voce@exemplo.com.br",
      phonePlaceholder: "Número de 11 dígitos",
      code: "Código de verificação",
      codePlaceholder: "Digite o código",
      sentEmail: "Código enviado. Confira sua caixa de entrada e digite-o acima.",
      sentPhone: "Código enviado por SMS. Digite-o acima.",
      oneCodeEmail: "Um único código faz seu login ou cria sua conta.",
      mainlandOnly: "A verificação por SMS atualmente só atende a China continental (+86).",
      language: "Idioma",
      languageDesc: "A interface e as mensagens do servidor usam este idioma.",
      channelDevelopment: "Versão de desenvolvimento",
      channelDirect: "Edição direta",
      invalidEmail: "Digite um endereço de e-mail válido.",
      invalidPhone: "Digite um telefone válido da China continental com 11 dígitos.",
      missingCode: "Digite o código de verificação para continuar.",
      sendFailed: "Não foi possível enviar o código de verificação.",
      signInFailed: "Não foi possível entrar no Sorvanta.",
      appleExpired: "O login com a Apple expirou antes de ser concluído. Tente novamente.",
      appleRejected: "A Apple não aceitou o login.",
      appleUnavailable:
        "O login com a Apple não está disponível nesta versão. Verifique a assinatura de desenvolvedor da Apple e tente novamente.",
      systemKeyring: "chaveiro do sistema",
    },
    authPicker: {
      or: "OU",
      webBrowser: "NAVEGADOR SEGURO",
      nativeMac: "macOS NATIVO",
    },
  },
} satisfies DesktopTexts;
