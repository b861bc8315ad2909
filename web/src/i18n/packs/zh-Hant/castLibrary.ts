import type { PackTexts } from "../namespaces";

// The cast library: My Cast, its character editor, redraws, restyles and deletes.
export default {
  drama: {
    cast: {
      intro: "可重複使用的角色，能出演任何短劇或短片。",
      newCharacter: "新建角色",
      card: {
        drawing: "繪製中…",
        failed: "繪製失敗 · 已退款",
        menu: "{{name}} 的選項",
      },
      library: {
        kicker: "角色一致性",
        emptyTitle: "演員陣容還是空的",
        emptyBody: "建立一次角色，即可在每部短劇和短片中出演。",
        open: "編輯 {{name}}",
        renameNote: "這只會變更角色在陣容中顯示的名字，已有劇集保持不變。",
        kindLabel: "類型",
      },
      create: {
        submitManual: "建立角色",
      },
      redraw: {
        action: "重繪肖像",
        title: "重繪這張肖像？",
        proUnlimited: "Pro · 無限次重繪",
        freeLeft_one: "還剩 {{count}} 次免費重繪",
        freeLeft_other: "還剩 {{count}} 次免費重繪",
        proOnlyBody: "兩次免費重繪已用完。升級 Pro 即可無限重繪，把肖像打磨到滿意為止。",
        failed: "無法開始重繪，請重試",
      },
      restyle: {
        canonical: "目前肖像",
        styleLabel: "畫風",
        generate: "生成畫風",
        proOnly: "僅限 Pro",
        proHint: "轉換為新畫風是 Pro 功能。升級後，讓你的角色在每個故事裡都有合適的造型。",
        subtitle: "為 {{name}} 生成新畫風版本——同一身分，全新造型。",
        failed: "生成失敗，請重試",
        title: "生成新畫風？",
      },
      delete: {
        title: "刪除這個角色？",
        body: "{{name}} 將離開你的演員陣容，已製作的短劇保持不變。",
        failed: "無法刪除角色，請重試",
      },
      entry: {
        fromGenerated: "從已生成角色中選擇",
        createNew: "從頭建立",
      },
      pick: {
        add: "加入 {{name}}",
        failed: "無法加入這個角色，請重試",
        errorBody: "無法載入已生成的角色",
      },
      appearances: {
        castNew: "出演新短劇",
      },
    },
    series: {
      summaryEp_one: "{{count}} 集",
      summaryEp_other: "{{count}} 集",
      summaryProj_one: "{{count}} 部劇",
      summaryProj_other: "{{count}} 部劇",
      epNo: "第 {{n}} 集",
      ready: "已完成",
      generating: "生成中",
      failed: "失敗",
      emptyProjTitle: "還沒有出演短劇",
      emptyProjBody: "讓 {{name}} 出演一部新短劇，就會顯示在這裡。",
      loadFailed: "無法載入這部劇",
      untitled: "未命名",
    },
  },
} satisfies PackTexts;
