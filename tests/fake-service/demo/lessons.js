"use strict";
// The academy's learning path and the prompt lab's shot plan wording, in
// English and Simplified Chinese.

const CATALOG = {
  en: {
    title: "AI Short Drama Academy",
    subtitle: "Four short lessons from a first hook to a cliffhanger you can shoot today.",
  },
  hans: {
    title: "AI 短剧学院",
    subtitle: "四节短课，从开场钩子到今天就能拍的悬念结尾。",
  },
};
const VERSION = "2026.4";

const LESSONS = [
  {
    slug: "hook-first-three-seconds",
    order: 1,
    level: "foundation",
    minutes: 6,
    en: {
      title: "Hook in the first three seconds",
      summary: "Viewers decide in a blink. Open on a face, a question and a motion.",
      outcome: "A 5-second opening shot that makes someone stay for the next one.",
      chapters: [
        [
          "Start inside the moment",
          "Skip the establishing shot. Begin where the tension already is: a hand hovering over a phone, a door half open.",
        ],
        [
          "One face, one feeling",
          "Give the camera a single readable emotion. Surprise and fear read fastest on a small screen.",
        ],
        [
          "Move something",
          "A still frame is a photo. Let the camera push in, or let the subject turn toward us.",
        ],
      ],
      checklist: [
        "The subject is visible in the first frame",
        "One clear emotion",
        "Something moves within one second",
        "No text needed to understand it",
      ],
      practiceTitle: "Write an opening that stops the scroll",
      practiceBrief:
        "Describe the first five seconds of a drama: who we see, what they feel and what moves.",
      practicePlaceholder: "A bride reads a text at the altar and her smile freezes…",
      promptStarter:
        "Close-up: a young bride at the altar glances at her phone; her smile freezes as the camera pushes in.",
    },
    hans: {
      title: "前三秒抓住观众",
      summary: "观众一眨眼就做决定。用一张脸、一个疑问和一个动作开场。",
      outcome: "一个让人愿意看下一镜的 5 秒开场镜头。",
      chapters: [
        ["从事件中间开始", "跳过交代环境的空镜。直接从紧张处开始：悬在手机上方的手、半开的门。"],
        ["一张脸，一种情绪", "给镜头一个清楚可读的情绪。惊讶和恐惧在小屏幕上最容易被读懂。"],
        ["让画面动起来", "静止的画面只是照片。让镜头推近，或者让人物转向我们。"],
      ],
      checklist: [
        "第一帧就能看到主角",
        "只有一种清楚的情绪",
        "一秒内有东西在动",
        "不靠字幕也能看懂",
      ],
      practiceTitle: "写一个让人停下滑动的开场",
      practiceBrief: "描述一部短剧的前五秒：我们看到谁、他有什么情绪、什么在动。",
      practicePlaceholder: "婚礼上，新娘看了一眼手机，笑容僵住了……",
      promptStarter: "特写：婚礼圣坛前的年轻新娘低头看手机，镜头推近，她的笑容僵住了。",
    },
  },
  {
    slug: "conflict-in-one-line",
    order: 2,
    level: "foundation",
    minutes: 8,
    en: {
      title: "Conflict in one line",
      summary: "Every short drama is a want against an obstacle. Say both in one sentence.",
      outcome: "A one-line premise with a clear want, obstacle and stake.",
      chapters: [
        [
          "Want",
          "Name what your lead wants right now, not in life: the key, the answer, the last train.",
        ],
        ["Obstacle", "Put a person in the way. People argue back; weather does not."],
        [
          "Stake",
          "Say what is lost if they fail. Small stakes played seriously beat huge stakes played flat.",
        ],
      ],
      checklist: [
        "The want fits in five words",
        "The obstacle is a person",
        "The stake is concrete",
        "The line can be filmed",
      ],
      practiceTitle: "Turn a feeling into a clash",
      practiceBrief: "Write one scene where two people want opposite things from the same object.",
      practicePlaceholder: "Two sisters reach for their mother's ring at the same time…",
      promptStarter:
        "Two sisters in a quiet kitchen both reach for their late mother's ring on the table; neither lets go.",
    },
    hans: {
      title: "一句话写出冲突",
      summary: "每部短剧都是“想要”对抗“阻碍”。用一句话把两者说清楚。",
      outcome: "一句包含目标、阻碍和代价的故事前提。",
      chapters: [
        ["目标", "写出主角此刻想要什么，而不是一生想要什么：一把钥匙、一个答案、末班车。"],
        ["阻碍", "让一个人挡在路上。人会反击，天气不会。"],
        ["代价", "说清失败会失去什么。认真演的小代价，胜过平淡演的大代价。"],
      ],
      checklist: ["目标不超过五个字", "阻碍是一个人", "代价具体可见", "这句话能拍出来"],
      practiceTitle: "把情绪变成正面冲突",
      practiceBrief: "写一场戏：两个人想从同一件东西上得到相反的结果。",
      practicePlaceholder: "两姐妹同时伸手去拿母亲留下的戒指……",
      promptStarter: "安静的厨房里，两姐妹同时伸手去拿桌上亡母的戒指，谁都不肯松手。",
    },
  },
  {
    slug: "shot-plan-basics",
    order: 3,
    level: "craft",
    minutes: 10,
    en: {
      title: "Plan your shots like a director",
      summary: "Wide to set the place, medium for the action, close-up for the turn.",
      outcome: "A three-shot plan for a 15-second scene, with camera and sound for each.",
      chapters: [
        [
          "Wide, medium, close",
          "Each size answers a question: where are we, what happens, what does it mean to them.",
        ],
        ["Cut on the turn", "Change shots when the feeling changes, not when the line ends."],
        [
          "Sound carries the cut",
          "Let a sound start before its picture. The ear forgives what the eye would catch.",
        ],
      ],
      checklist: [
        "Each shot has one job",
        "The close-up lands on the turn",
        "Camera moves are motivated",
        "Sound bridges at least one cut",
      ],
      practiceTitle: "Break a moment into three shots",
      practiceBrief: "Take one short scene and plan a wide, a medium and a close-up for it.",
      practicePlaceholder: "A courier rings the bell in the rain and the door opens on his ex…",
      promptStarter:
        "A courier in the rain rings a doorbell; the door opens and it is his ex-girlfriend holding a wedding invitation.",
    },
    hans: {
      title: "像导演一样规划分镜",
      summary: "远景交代地点，中景交代动作，特写交代转折。",
      outcome: "一个 15 秒场景的三镜头分镜，每镜都写清机位和声音。",
      chapters: [
        ["远景、中景、特写", "每种景别回答一个问题：我们在哪、发生了什么、这对他意味着什么。"],
        ["在转折处切", "在情绪变化时换镜头，而不是在台词结束时。"],
        ["声音带动剪辑", "让声音先于画面出现。耳朵会原谅眼睛能看出的破绽。"],
      ],
      checklist: ["每个镜头只做一件事", "特写落在转折上", "运镜有动机", "至少一次用声音衔接剪辑"],
      practiceTitle: "把一个瞬间拆成三个镜头",
      practiceBrief: "选一场短戏，为它规划一个远景、一个中景和一个特写。",
      practicePlaceholder: "雨夜，快递员按响门铃，开门的是他的前女友……",
      promptStarter: "雨夜，快递员按响门铃；门开了，是他的前女友，手里拿着一张喜帖。",
    },
  },
  {
    slug: "cliffhanger-endings",
    order: 4,
    level: "craft",
    minutes: 7,
    en: {
      title: "End on a cliffhanger",
      summary: "The last shot is the first reason to watch the next episode.",
      outcome: "A closing shot that raises a question the next episode must answer.",
      chapters: [
        [
          "Reveal half",
          "Show that something happened, not what. A gasp off screen, a name on a screen.",
        ],
        [
          "Freeze the reaction",
          "Hold on the face that learns the news one beat longer than feels comfortable.",
        ],
        [
          "Cut to black early",
          "End a moment before the answer. Silence after a hard cut is part of the hook.",
        ],
      ],
      checklist: [
        "The question is clear",
        "The answer is withheld",
        "We end on a face or an object",
        "The last sound is sharp or absent",
      ],
      practiceTitle: "Write the last five seconds",
      practiceBrief: "End an episode so that the viewer has to know what happens next.",
      practicePlaceholder: "The detective opens the envelope and sees his own photo…",
      promptStarter:
        "The detective opens a plain envelope at his desk and finds a photo of himself, taken through his own window last night.",
    },
    hans: {
      title: "用悬念收尾",
      summary: "最后一个镜头，是观众看下一集的第一个理由。",
      outcome: "一个抛出问题、必须由下一集回答的结尾镜头。",
      chapters: [
        ["只揭示一半", "让观众知道出事了，但不知道是什么：画外的一声惊呼、屏幕上的一个名字。"],
        ["定格反应", "在得知消息的那张脸上多停一拍，停到让人不安。"],
        ["提前切黑", "在答案出现前一刻结束。硬切之后的安静也是钩子的一部分。"],
      ],
      checklist: [
        "问题清楚",
        "答案被藏起来",
        "结束在一张脸或一件物品上",
        "最后的声音要么尖锐，要么没有",
      ],
      practiceTitle: "写出最后五秒",
      practiceBrief: "给一集收尾，让观众非知道接下来发生什么不可。",
      practicePlaceholder: "侦探拆开信封，看到的是自己的照片……",
      promptStarter:
        "侦探在办公桌前拆开一个普通信封，里面是一张他自己的照片——昨晚隔着他家窗户拍的。",
    },
  },
];

const LAB_TEXTS = {
  en: {
    beats: ["Hook", "Turn", "Payoff", "Button"],
    cameras: [
      "Slow push-in, close-up",
      "Handheld medium shot",
      "Static close-up, shallow focus",
      "Pull back to a wide shot",
    ],
    audio: [
      "Room tone, a single heartbeat",
      "A sharp breath, then silence",
      "Music swells under the line",
      "Hard cut to silence",
    ],
    action: (idea, i) =>
      [
        "Open on the moment: ",
        "The feeling shifts: ",
        "The truth lands: ",
        "Leave the question open: ",
      ][i] + idea,
    title: (idea) => `Shot plan: ${idea.slice(0, 40)}${idea.length > 40 ? "…" : ""}`,
  },
  hans: {
    beats: ["钩子", "转折", "揭示", "收尾"],
    cameras: ["缓慢推近，特写", "手持中景", "固定特写，浅景深", "拉远成远景"],
    audio: ["环境底噪，一声心跳", "一声急促的吸气，然后安静", "音乐在台词下渐强", "硬切到无声"],
    action: (idea, i) => ["从事件中间开场：", "情绪转变：", "真相落地：", "留下悬念："][i] + idea,
    title: (idea) => `分镜方案：${idea.slice(0, 20)}${idea.length > 20 ? "…" : ""}`,
  },
};

module.exports = { CATALOG, VERSION, LESSONS, LAB_TEXTS };
