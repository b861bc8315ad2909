import type { PackTexts } from "../namespaces";

// The cast library: My Cast, its character editor, redraws, restyles and deletes.
export default {
  drama: {
    cast: {
      intro: "可复用的角色，能出演任何短剧或短片。",
      newCharacter: "新建角色",
      card: {
        drawing: "绘制中…",
        failed: "绘制失败 · 已退款",
        menu: "{{name}} 的选项",
      },
      library: {
        kicker: "角色一致性",
        emptyTitle: "演员阵容还是空的",
        emptyBody: "创建一次角色，即可在每部短剧和短片中出演。",
        open: "编辑 {{name}}",
        renameNote: "这只会更改角色在阵容中显示的名字，已有剧集保持不变。",
        kindLabel: "类型",
      },
      create: {
        submitManual: "创建角色",
      },
      redraw: {
        action: "重绘肖像",
        title: "重绘这张肖像？",
        proUnlimited: "Pro · 无限次重绘",
        freeLeft_one: "还剩 {{count}} 次免费重绘",
        freeLeft_other: "还剩 {{count}} 次免费重绘",
        proOnlyBody: "两次免费重绘已用完。升级 Pro 即可无限重绘，把肖像打磨到满意为止。",
        failed: "无法开始重绘，请重试",
      },
      restyle: {
        canonical: "当前肖像",
        styleLabel: "画风",
        generate: "生成画风",
        proOnly: "仅限 Pro",
        proHint: "转换为新画风是 Pro 功能。升级后，让你的角色在每个故事里都有合适的造型。",
        subtitle: "为 {{name}} 生成新画风版本——同一身份，全新造型。",
        failed: "生成失败，请重试",
        title: "生成新画风？",
      },
      delete: {
        title: "删除这个角色？",
        body: "{{name}} 将离开你的演员阵容，已制作的短剧保持不变。",
        failed: "无法删除角色，请重试",
      },
      entry: {
        fromGenerated: "从已生成角色中选择",
        createNew: "从头创建",
      },
      pick: {
        add: "添加 {{name}}",
        failed: "无法添加这个角色，请重试",
        errorBody: "无法加载已生成的角色",
      },
      appearances: {
        castNew: "出演新短剧",
      },
    },
    series: {
      summaryEp_one: "{{count}} 集",
      summaryEp_other: "{{count}} 集",
      summaryProj_one: "{{count}} 部剧",
      summaryProj_other: "{{count}} 部剧",
      epNo: "第 {{n}} 集",
      ready: "已完成",
      generating: "生成中",
      failed: "失败",
      emptyProjTitle: "还没有出演短剧",
      emptyProjBody: "让 {{name}} 出演一部新短剧，就会显示在这里。",
      loadFailed: "无法加载这部剧",
      untitled: "未命名",
    },
  },
} satisfies PackTexts;
