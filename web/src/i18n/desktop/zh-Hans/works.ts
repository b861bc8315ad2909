import type { DesktopTexts } from "../../texts";

// The works library: its heading, filters, clip history, empty states and exports.
export default {
  desktop: {
    works: {
      create: "新建作品",
      saveLocal: "保存到本地",
      clipsSignInTitle: "登录后查看你的短片",
      clipsSignInBody: "你的快拍短片随账户保存，在任何电脑上都能看到。",
      empty: "你的下一个故事从这里开始",
      emptyBody: "开始一部短剧，或拍一条快拍短片。你创作的一切都保存在这里。",
      moreActions: "作品操作",
      noExports: "暂时还没有可导出的文件。",
      exportNotReady: "这个文件还没准备好。请刷新后重试。",
      collectionsError: "合集加载失败，请尝试刷新。",
      refresh: "刷新",
      typeFilter: "作品类型",
      statusFilter: "制作状态",
    },
    quickClipHistory: {
      historyError: "快拍记录加载失败。请重试以查看你的任务。",
      olderError: "更早的记录加载失败，请重试。",
      loadMore: "加载更早的记录",
      loadingMore: "正在加载更早的记录…",
      taskError: "无法刷新此任务，当前显示的是最后已知的状态。",
    },
  },
} satisfies DesktopTexts;
