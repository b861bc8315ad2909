import type { DesktopTexts } from "../../texts";

// The connection sheet: sign-in picker, code fields and the language setting.
export default {
  desktop: {
    account: {
      kicker: "Sorvanta 帳戶",
      title: "帳戶與設定",
      localTitle: "登入 Sorvanta",
      localDesc: "使用 Apple、電子郵件或中國大陸手機號碼繼續。",
      localDescWithoutPhone: "使用 Apple 或電子郵件繼續。",
      appleAction: "使用 Apple 登入",
      emailMethod: "電子郵件",
      emailRegion: "全球",
      phoneMethod: "手機",
      email: "電子郵件地址",
      phone: "中國大陸手機號碼",
      emailPlaceholder: "name@example.tw",
      phonePlaceholder: "11 位數號碼",
      code: "驗證碼",
      codePlaceholder: "輸入驗證碼",
      sentEmail: "驗證碼已寄出，請查看收件匣並在上方輸入。",
      sentPhone: "驗證碼已透過簡訊傳送，請在上方輸入。",
      oneCodeEmail: "一組驗證碼即可登入或建立帳戶。",
      mainlandOnly: "簡訊驗證目前僅支援中國大陸（+86）。",
      language: "語言",
      languageDesc: "介面和伺服器訊息將使用此語言。",
      channelDevelopment: "開發版",
      channelDirect: "直營版",
      invalidEmail: "請輸入有效的電子郵件地址。",
      invalidPhone: "請輸入有效的 11 位數中國大陸手機號碼。",
      missingCode: "請輸入驗證碼以繼續。",
      sendFailed: "無法傳送驗證碼。",
      signInFailed: "無法登入 Sorvanta。",
      appleUnavailable: "此版本無法使用 Apple 登入。請檢查 Apple 開發者簽署後再試一次。",
      systemKeyring: "系統鑰匙圈",
    },
    authPicker: {
      or: "或",
      webBrowser: "安全瀏覽器",
      nativeMac: "原生 macOS",
    },
  },
} satisfies DesktopTexts;
