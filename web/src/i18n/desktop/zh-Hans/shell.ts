import type { DesktopTexts } from "../../texts";

// The shell's navigation, project rail, palette, status-line messages and its stand-ins for
// screens that a version does not have yet.
export default {
  desktop: {
    nav: {
      commands: "命令",
      account: "账户与设置",
    },
    rail: {
      workspace: "工作区",
      find: "查找任何内容",
      cloudConnected: "已连接云端",
      cloudSynced_one: "已同步 {{count}} 个云端作品。",
      cloudSynced_other: "已同步 {{count}} 个云端作品。",
      localPreview: "本地草稿",
      cloudAfterSignIn: "登录后即可同步云端作品。",
    },
    palette: {
      label: "命令面板",
      placeholder: "跳转到作品或命令…",
      none: "没有匹配的作品或命令。",
      action: "操作",
      navigate: "导航",
      settings: "设置",
      production: "作品",
      open: "打开",
      toggle: "显示或隐藏",
    },
    toast: {
      connected_one: "已安全连接 · 找到云端作品：{{count}} 个。",
      connected_other: "已安全连接 · 找到云端作品：{{count}} 个。",
      disconnected: "已退出登录。本地草稿仍可使用。",
      draft: "草稿已在这台电脑上创建，未消耗积分。",
    },
    library: {
      allWork: "全部作品",
    },
    studio: {
      preview: "预览",
    },
    studioEmpty: {
      states: {
        cloudReadFailed: {
          body: "仍显示最近一次获取的章节。请尝试刷新详情。",
        },
        localDraft: {
          body: "你已登录。此草稿尚未提交到云端，暂时无法生成。",
        },
      },
    },
    accountDeletion: {
      scheduledNotice: "已安排注销 Sorvanta 账户。你的其他 Veltrop 产品不受影响。",
    },
    crash: {
      title: "Sorvanta Studio 遇到问题",
      body: "请重新加载窗口。如果问题再次出现，请从空白工作区重新开始。",
      reload: "重新加载",
      reset: "从空白工作区开始",
    },
  },
} satisfies DesktopTexts;
