import type { PackTexts } from "../namespaces";

// The shell's navigation, creation paths, AI-consent question and shared labels.
export default {
  drama: {
    tabs: {
      create: "创作",
      works: "作品",
    },
    cast: {
      title: "我的角色",
    },
    works: {
      dramaKind: "短剧",
      clipKind: "快拍",
      collectionKind: "合集",
    },
    home: {
      creationEyebrow: "选择拍摄方式",
      creationHint: "按产出和掌控程度选择",
      clipTag: "从这里开始",
      ctaClip: "拍一条短片",
      ctaClipSub: "一句提示或一张照片，即可生成短视频",
      stepTag: "完全掌控",
      ctaDirector: "导演模式",
      ctaDirectorSub: "剧本 → 分镜 → 视频",
      ctaDrama: "制作完整短剧",
      ctaDramaSub: "选好类型和主角，我们来编写并拍摄每一集",
    },
    gallery: {
      statusReview: "待审阅",
      statusCompleted: "已完成",
      filterOngoing: "制作中",
    },
    series: {
      draft: "草稿",
    },
    common: {
      netRetry: "网络不稳定，请重试。",
      generating: "生成中",
      subtitles: "字幕",
      muteOn: "已静音",
      muteOff: "声音",
      delete: "删除",
      cancel: "取消",
    },
    aiConsent: {
      title: "关于 AI 生成",
      intro: "Sorvanta 使用 AI 模型，将你的创意、剧本和照片变成剧本、画面、配音和视频。",
      dataText: "你输入和上传的内容只会发送给我们的 AI 服务提供方，用于生成你的作品。",
      guard1: "你的内容绝不会用于训练公开模型。",
      guard2: "你可以随时删除你的项目和上传内容。",
      guard3: "在服务条款范围内，生成的内容归你所有。",
      decline: "暂不",
      agree: "同意并继续",
    },
  },
  showcase: {
    tab: "精选",
  },
  academy: {
    navigationTitle: "学院",
  },
  mine: {
    menu: {
      agreement: "用户协议",
      privacy: "隐私政策",
      feedback: "帮助",
      settings: "设置",
    },
  },
  common: {
    normal: {
      unknownError: "出错了",
      loading: "加载中...",
    },
  },
} satisfies PackTexts;
