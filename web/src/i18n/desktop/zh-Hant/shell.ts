import type { DesktopTexts } from "../../texts";

// The shell's navigation, project rail, palette, status-line messages and its stand-ins for
// screens that a version does not have yet.
export default {
  desktop: {
    nav: {
      commands: "指令",
      account: "帳戶與設定",
    },
    rail: {
      workspace: "工作區",
      find: "尋找任何內容",
      cloudConnected: "已連線雲端",
      cloudSynced_one: "已同步 {{count}} 個雲端作品。",
      cloudSynced_other: "已同步 {{count}} 個雲端作品。",
      localPreview: "本機草稿",
      cloudAfterSignIn: "登入後即可同步雲端作品。",
    },
    palette: {
      label: "指令面板",
      placeholder: "跳至作品或指令…",
      none: "沒有符合的作品或指令。",
      action: "動作",
      navigate: "瀏覽",
      settings: "設定",
      production: "作品",
      open: "開啟",
      toggle: "顯示或隱藏",
    },
    toast: {
      connected_one: "已安全連線 · 找到雲端作品：{{count}} 個。",
      connected_other: "已安全連線 · 找到雲端作品：{{count}} 個。",
      disconnected: "已登出。本機草稿仍可使用。",
      draft: "草稿已在這台電腦上建立，未消耗點數。",
    },
    library: {
      allWork: "所有作品",
    },
    studio: {
      preview: "預覽",
    },
    studioEmpty: {
      states: {
        cloudReadFailed: {
          body: "仍顯示最近一次取得的章節。請嘗試重新整理詳細資料。",
        },
        localDraft: {
          body: "你已登入。此草稿尚未提交到雲端，暫時無法生成。",
        },
      },
    },
    accountDeletion: {
      scheduledNotice: "已排定註銷 Sorvanta 帳戶。你的其他 Veltrop 產品不受影響。",
    },
    crash: {
      title: "Sorvanta Studio 發生問題",
      body: "請重新載入視窗。如果問題再次出現，請從空白工作區重新開始。",
      reload: "重新載入",
      reset: "從空白工作區開始",
    },
  },
} satisfies DesktopTexts;
