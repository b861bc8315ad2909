import type { DesktopTexts } from "../../texts";

// The works library: its heading, filters, clip history, empty states and exports.
export default {
  desktop: {
    works: {
      create: "新增作品",
      saveLocal: "儲存到本機",
      clipsSignInTitle: "登入後查看你的短片",
      clipsSignInBody: "你的快拍短片隨帳戶保存，在任何電腦上都能看到。",
      empty: "你的下一個故事從這裡開始",
      emptyBody: "開始一部短劇，或拍一支快拍短片。你創作的一切都保存在這裡。",
      moreActions: "作品操作",
      noExports: "目前還沒有可匯出的檔案。",
      exportNotReady: "這個檔案還沒準備好。請重新整理後再試。",
      collectionsError: "合集載入失敗，請嘗試重新整理。",
      refresh: "重新整理",
      typeFilter: "作品類型",
      statusFilter: "製作狀態",
    },
    quickClipHistory: {
      historyError: "快拍紀錄載入失敗。請再試一次以查看你的任務。",
      olderError: "較早的紀錄載入失敗，請再試一次。",
      loadMore: "載入較早的紀錄",
      loadingMore: "正在載入較早的紀錄…",
      taskError: "無法重新整理此任務，目前顯示的是最後已知的狀態。",
    },
  },
} satisfies DesktopTexts;
