import type { DesktopTexts } from "../../texts";

// The connection sheet: sign-in picker, code fields and the language setting.
export default {
  desktop: {
    account: {
      kicker: "Sorvanta 账户",
      title: "账户与设置",
      localTitle: "登录 Sorvanta",
      localDesc: "使用 Apple、邮箱或中国大陆手机号继续。",
      localDescWithoutPhone: "使用 Apple 或邮箱继续。",
      appleAction: "通过 Apple 登录",
      emailMethod: "邮箱",
      emailRegion: "全球",
      phoneMethod: "手机",
      email: "邮箱地址",
      phone: "中国大陆手机号",
      emailPlaceholder: "name@example.cn",
      phonePlaceholder: "11 位手机号",
      code: "验证码",
      codePlaceholder: "输入验证码",
      sentEmail: "验证码已发送，请查收邮件并在上方输入。",
      sentPhone: "验证码已通过短信发送，请在上方输入。",
      oneCodeEmail: "一个验证码即可登录或创建账户。",
      mainlandOnly: "短信验证目前仅支持中国大陆（+86）。",
      language: "语言",
      languageDesc: "界面和服务器消息将使用此语言。",
      channelDevelopment: "开发版",
      channelDirect: "直销版",
      invalidEmail: "请输入有效的邮箱地址。",
      invalidPhone: "请输入有效的 11 位中国大陆手机号。",
      missingCode: "请输入验证码后继续。",
      sendFailed: "无法发送验证码。",
      signInFailed: "无法登录 Sorvanta。",
      appleUnavailable: "此版本无法使用 Apple 登录。请检查 Apple 开发者签名后重试。",
      systemKeyring: "系统密钥环",
    },
    authPicker: {
      or: "或",
      webBrowser: "安全浏览器",
      nativeMac: "原生 macOS",
    },
  },
} satisfies DesktopTexts;
