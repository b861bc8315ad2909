"use strict";
// What the service writes for a drama (outline, characters, scripts with their
// dialogue, the next episode's directions, the script PDF's headings), in the
// project's language: every interface language has its texts. Languages are
// the creation body's codes ("en", "hans", "ja"…).

const STORY_TEXTS = {
  en: {
    untitled: "Untitled drama",
    untitledAdaptation: "Untitled adaptation",
    oneNight: ["One Night Only", (hook) => `${hook} Everything is decided before dawn.`],
    beats: [
      ["First Light", (hook) => `An ordinary day cracks open: ${hook}`],
      [
        "Crossed Wires",
        () =>
          "A stranger arrives with a claim that turns everything around, and the lead must decide who to trust.",
      ],
      [
        "The Price",
        () =>
          "Winning means giving something up. The lead pays it, and learns what it was really worth.",
      ],
      [
        "No Way Back",
        () => "The truth comes out at the worst moment; allies split, and the lead acts alone.",
      ],
      [
        "Afterglow",
        () => "The dust settles. What the lead kept, and what they let go, opens the next chapter.",
      ],
    ],
    lead: "Carries the story; wants more than this life offers.",
    rival: "Stands in the way, for reasons that turn out to matter.",
    names: ["Mara Quinn", "Jun Park", "Elise Moreau", "Tomas Reyes", "Aiko Sato", "Ravi Menon"],
    afterBeat: "A beat later, the silence says what neither of them will.",
    episodeHeading: (n, title) => `Episode ${n}: ${title}`,
    lines: [
      "After tonight, nothing will be the same.",
      "Why are you telling me this now?",
      "Trust me. Just this once.",
      "We see this through together.",
    ],
    actions: [
      "Rain hammers the window; nobody moves.",
      "The door opens slowly, and a stranger's shadow steps in.",
      "Their eyes meet; only the clock is heard.",
      "Dawn light washes the street, and someone looks back one last time.",
    ],
    suggestions: [
      [
        "A stranger returns",
        "Someone from the first episode comes back with a warning nobody wants to hear.",
      ],
      [
        "The secret slips",
        "The lead lets the truth slip in front of the one person who must not know.",
      ],
      ["One last chance", "A deadline forces the two rivals to work together for one night."],
      ["Storm at midnight", "A sudden storm traps everyone in one place until morning."],
      [
        "The old letter",
        "A letter found in a drawer changes what the lead believes about the past.",
      ],
      ["A quiet goodbye", "The lead decides to leave town, and someone runs to stop them."],
    ],
    episodeN: (n) => `Episode ${n}`,
    continuityIssue: "The umbrella left on the train is back in her hand.",
    complianceHint: "Some violent moments may be filmed off-screen.",
    titleHooks: [
      ["Who Waits at {s}?", "{s}: Strangers, Then Family", "Twenty Years Before {s}"],
      ["The Secret of {s}", "Cold Hearts, Warm {s}", "{s}, One Night Later"],
      ["Don't Look Back at {s}", "Enemies of {s}", "{s}: The Last Day"],
    ],
    starring: (lead, title) => `${lead} takes the lead in “${title}”.`,
  },
  ja: {
    untitled: "無題のドラマ",
    untitledAdaptation: "無題の脚色",
    oneNight: ["一夜かぎり", (hook) => `${hook}すべては夜明け前に決まる。`],
    beats: [
      ["はじまりの光", (hook) => `ありふれた一日にひびが入る。${hook}`],
      [
        "すれ違う糸",
        () =>
          "見知らぬ人物がすべてを覆す話を持ち込み、主人公は誰を信じるかを決めなければならない。",
      ],
      [
        "代償",
        () => "勝つには何かを手放さなければならない。主人公はそれを払い、その本当の重さを知る。",
      ],
      ["もう戻れない", () => "最悪の瞬間に真実が明かされ、仲間は離れ、主人公はひとりで動き出す。"],
      ["余韻", () => "騒ぎが収まる。守ったものと手放したものが、次の章の扉を開く。"],
    ],
    lead: "物語を背負う人物。今の暮らし以上のものを求めている。",
    rival: "行く手を阻む人物。その理由はやがて大きな意味を持つ。",
    names: ["佐藤 真央", "朴 俊", "森 絵里", "高橋 翔", "佐藤 愛子", "中村 蓮"],
    afterBeat: "一拍おいて、沈黙がふたりの言えないことを語る。",
    episodeHeading: (n, title) => `第${n}話\u3000${title}`,
    lines: [
      "今夜が過ぎたら、もう何も元には戻らない。",
      "どうして今になって言うの？",
      "信じて。一度だけでいい。",
      "最後まで一緒に行こう。",
    ],
    actions: [
      "雨が窓を叩く。誰も動かない。",
      "扉がゆっくり開き、見知らぬ影が入ってくる。",
      "ふたりの視線がぶつかる。時計の音だけが響く。",
      "夜明けの光が通りを染め、誰かが最後に一度だけ振り返る。",
    ],
    suggestions: [
      ["見知らぬ人の帰還", "第1話の誰かが、誰も聞きたくない警告を持って戻ってくる。"],
      ["漏れた秘密", "主人公は、絶対に知られてはいけない相手の前で真実を漏らしてしまう。"],
      ["最後のチャンス", "締め切りに追われ、ふたりのライバルが一晩だけ手を組む。"],
      ["真夜中の嵐", "突然の嵐が、朝まで全員を一つの場所に閉じ込める。"],
      ["古い手紙", "引き出しで見つけた手紙が、主人公の信じていた過去を変える。"],
      ["静かな別れ", "主人公は町を出ると決め、誰かが引き止めに走る。"],
    ],
    episodeN: (n) => `第${n}話`,
    continuityIssue: "電車に置き忘れた傘が、また彼女の手にある。",
    complianceHint: "暴力的な場面の一部は画面外で描かれる場合があります。",
    titleHooks: [
      ["{s}で待つのは誰？", "{s}：他人から家族へ", "{s}の二十年前"],
      ["{s}の秘密", "冷たい心と{s}", "{s}、一夜明けて"],
      ["{s}を振り返るな", "{s}の敵", "{s}：最後の日"],
    ],
    starring: (lead, title) => `「${title}」で${lead}が主役を演じる。`,
  },
  hans: {
    untitled: "未命名短剧",
    untitledAdaptation: "未命名改编",
    oneNight: ["只此一夜", (hook) => `${hook}一切都将在天亮前揭晓。`],
    beats: [
      ["第一缕光", (hook) => `平凡的一天裂开了一道缝：${hook}`],
      ["错位的线", () => "一个陌生人带来颠覆一切的说法，主角必须决定该相信谁。"],
      ["代价", () => "想赢就得放弃一些东西。主角付出了代价，也明白了它真正的分量。"],
      ["回不去了", () => "真相在最糟的时刻揭开，同伴分道扬镳，主角只能独自行动。"],
      ["余晖", () => "尘埃落定。主角守住的和放下的，开启了新的篇章。"],
    ],
    lead: "故事的主心骨，想要的远不止眼前的生活。",
    rival: "挡在前路上的人，而其中的缘由终将至关重要。",
    names: ["林沐晴", "朴俊", "苏雨桐", "唐子墨", "佐藤爱", "许嘉言"],
    afterBeat: "片刻之后，沉默说出了两人都不肯说的话。",
    episodeHeading: (n, title) => `第${n}集\u3000${title}`,
    lines: [
      "过了今晚，一切都回不去了。",
      "你为什么现在才告诉我？",
      "相信我，就这一次。",
      "我们一起走到最后。",
    ],
    actions: [
      "雨点敲打着窗户，谁也没有动。",
      "门缓缓打开，一个陌生的身影走了进来。",
      "两人的目光相撞，只听得见钟声。",
      "晨光洒满街道，有人最后一次回头。",
    ],
    suggestions: [
      ["陌生人归来", "第一集里的某个人回来了，带着一个没人想听的警告。"],
      ["秘密泄露", "主角在最不该知道真相的人面前说漏了嘴。"],
      ["最后的机会", "期限逼得两个对手不得不合作一晚。"],
      ["午夜风暴", "一场突如其来的风暴把所有人困在同一个地方，直到天亮。"],
      ["旧信", "抽屉里找到的一封信，改变了主角对过去的认识。"],
      ["无声的告别", "主角决定离开小镇，有人奔跑着去挽留。"],
    ],
    episodeN: (n) => `第${n}集`,
    continuityIssue: "落在列车上的伞又回到了她手里。",
    complianceHint: "部分暴力场面可能会以画外方式呈现。",
    titleHooks: [
      ["谁在{s}等待？", "{s}：从陌生人到家人", "{s}的二十年前"],
      ["{s}的秘密", "冷酷的心，温暖的{s}", "{s}，一夜之后"],
      ["别回头看{s}", "{s}之敌", "{s}：最后一天"],
    ],
    starring: (lead, title) => `${lead}在《${title}》中担任主角。`,
  },
  hant: {
    untitled: "未命名短劇",
    untitledAdaptation: "未命名改編",
    oneNight: ["只此一夜", (hook) => `${hook}一切都將在天亮前揭曉。`],
    beats: [
      ["第一縷光", (hook) => `平凡的一天裂開了一道縫：${hook}`],
      ["錯位的線", () => "一個陌生人帶來顛覆一切的說法，主角必須決定該相信誰。"],
      ["代價", () => "想贏就得放棄一些東西。主角付出了代價，也明白了它真正的分量。"],
      ["回不去了", () => "真相在最糟的時刻揭開，同伴分道揚鑣，主角只能獨自行動。"],
      ["餘暉", () => "塵埃落定。主角守住的和放下的，開啟了新的篇章。"],
    ],
    lead: "故事的主心骨，想要的遠不止眼前的生活。",
    rival: "擋在前路上的人，而其中的緣由終將至關重要。",
    names: ["林沐晴", "朴俊", "蘇雨桐", "唐子墨", "佐藤愛", "許嘉言"],
    afterBeat: "片刻之後，沉默說出了兩人都不肯說的話。",
    episodeHeading: (n, title) => `第${n}集\u3000${title}`,
    lines: [
      "過了今晚，一切都回不去了。",
      "你為什麼現在才告訴我？",
      "相信我，就這一次。",
      "我們一起走到最後。",
    ],
    actions: [
      "雨點敲打著窗戶，誰也沒有動。",
      "門緩緩打開，一個陌生的身影走了進來。",
      "兩人的目光相撞，只聽得見鐘聲。",
      "晨光灑滿街道，有人最後一次回頭。",
    ],
    suggestions: [
      ["陌生人歸來", "第一集裡的某個人回來了，帶著一個沒人想聽的警告。"],
      ["秘密洩露", "主角在最不該知道真相的人面前說溜了嘴。"],
      ["最後的機會", "期限逼得兩個對手不得不合作一晚。"],
      ["午夜風暴", "一場突如其來的風暴把所有人困在同一個地方，直到天亮。"],
      ["舊信", "抽屜裡找到的一封信，改變了主角對過去的認識。"],
      ["無聲的告別", "主角決定離開小鎮，有人奔跑著去挽留。"],
    ],
    episodeN: (n) => `第${n}集`,
    continuityIssue: "落在列車上的傘又回到了她手裡。",
    complianceHint: "部分暴力場面可能會以畫外方式呈現。",
    titleHooks: [
      ["誰在{s}等待？", "{s}：從陌生人到家人", "{s}的二十年前"],
      ["{s}的祕密", "冷酷的心，溫暖的{s}", "{s}，一夜之後"],
      ["別回頭看{s}", "{s}之敵", "{s}：最後一天"],
    ],
    starring: (lead, title) => `${lead}在《${title}》中擔任主角。`,
  },
  ko: {
    untitled: "제목 없는 드라마",
    untitledAdaptation: "제목 없는 각색",
    oneNight: ["단 하룻밤", (hook) => `${hook} 모든 것은 새벽이 오기 전에 결정된다.`],
    beats: [
      ["첫 빛", (hook) => `평범한 하루에 금이 간다. ${hook}`],
      [
        "엇갈린 실",
        () =>
          "낯선 이가 모든 것을 뒤집는 이야기를 들고 나타나고, 주인공은 누구를 믿을지 정해야 한다.",
      ],
      [
        "대가",
        () =>
          "이기려면 무언가를 내려놓아야 한다. 주인공은 그 대가를 치르고 그것의 진짜 무게를 깨닫는다.",
      ],
      [
        "돌아갈 수 없는 길",
        () => "최악의 순간에 진실이 드러나고, 동료들은 흩어지고, 주인공은 홀로 움직인다.",
      ],
      ["여운", () => "소란이 가라앉는다. 지킨 것과 놓아준 것이 다음 장의 문을 연다."],
    ],
    lead: "이야기를 이끄는 인물. 지금의 삶보다 더 많은 것을 원한다.",
    rival: "앞길을 막아서는 인물. 그 이유는 결국 중요한 의미를 갖는다.",
    names: ["한서윤", "박준", "이지은", "최도현", "사토 아이", "정하준"],
    afterBeat: "잠시 뒤, 침묵이 두 사람이 하지 못한 말을 대신한다.",
    episodeHeading: (n, title) => `제${n}화: ${title}`,
    lines: [
      "오늘 밤이 지나면 아무것도 예전 같지 않을 거야.",
      "왜 이제야 말하는 거야?",
      "나를 믿어. 한 번만.",
      "끝까지 함께 가자.",
    ],
    actions: [
      "창밖으로 비가 쏟아지고, 아무도 움직이지 않는다.",
      "문이 천천히 열리고, 낯선 그림자가 들어선다.",
      "두 사람의 시선이 부딪치고, 시계 소리만 들린다.",
      "새벽빛이 거리를 물들이고, 누군가 마지막으로 뒤돌아본다.",
    ],
    suggestions: [
      ["낯선 이의 귀환", "첫 화의 누군가가 아무도 듣고 싶지 않은 경고를 들고 돌아온다."],
      ["새어 나간 비밀", "주인공이 절대 알아서는 안 될 사람 앞에서 진실을 흘리고 만다."],
      ["마지막 기회", "마감에 쫓긴 두 라이벌이 하룻밤 동안 손을 잡는다."],
      ["한밤의 폭풍", "갑작스러운 폭풍이 모두를 아침까지 한곳에 가둔다."],
      ["오래된 편지", "서랍에서 찾은 편지가 주인공이 믿던 과거를 바꾼다."],
      ["조용한 작별", "주인공이 마을을 떠나기로 하고, 누군가 그를 붙잡으러 달려간다."],
    ],
    episodeN: (n) => `제${n}화`,
    continuityIssue: "기차에 두고 내린 우산이 다시 그녀의 손에 들려 있다.",
    complianceHint: "일부 폭력적인 장면은 화면 밖에서 처리될 수 있습니다.",
    titleHooks: [
      ["{s}에서 기다리는 사람은?", "{s}: 남에서 가족으로", "{s}, 20년 전"],
      ["{s}의 비밀", "차가운 마음, 따뜻한 {s}", "{s}, 하룻밤 뒤"],
      ["{s}를 돌아보지 마", "{s}의 적들", "{s}: 마지막 날"],
    ],
    starring: (lead, title) => `${lead}이(가) 「${title}」의 주인공을 맡는다.`,
  },
  es: {
    untitled: "Drama sin título",
    untitledAdaptation: "Adaptación sin título",
    oneNight: ["Solo una noche", (hook) => `${hook} Todo se decide antes del amanecer.`],
    beats: [
      ["Primera luz", (hook) => `Un día cualquiera se resquebraja: ${hook}`],
      [
        "Cables cruzados",
        () =>
          "Llega un desconocido con una historia que lo cambia todo, y la protagonista debe decidir en quién confiar.",
      ],
      [
        "El precio",
        () => "Ganar exige renunciar a algo. Lo paga, y descubre lo que de verdad valía.",
      ],
      [
        "Sin vuelta atrás",
        () =>
          "La verdad sale a la luz en el peor momento; los aliados se separan y ella actúa sola.",
      ],
      [
        "Resplandor",
        () => "El polvo se asienta. Lo que guardó y lo que dejó ir abren el siguiente capítulo.",
      ],
    ],
    lead: "Lleva la historia; quiere más de lo que esta vida le ofrece.",
    rival: "Se interpone en el camino, por razones que acaban importando.",
    names: ["Lucía Romero", "Jun Park", "Elena Vidal", "Tomás Reyes", "Aiko Sato", "Mateo Ruiz"],
    afterBeat: "Un instante después, el silencio dice lo que ninguno de los dos se atreve a decir.",
    episodeHeading: (n, title) => `Episodio ${n}: ${title}`,
    lines: [
      "Después de esta noche, nada volverá a ser igual.",
      "¿Por qué me lo cuentas ahora?",
      "Confía en mí. Solo esta vez.",
      "Llegaremos juntos hasta el final.",
    ],
    actions: [
      "La lluvia golpea la ventana; nadie se mueve.",
      "La puerta se abre despacio y entra una sombra desconocida.",
      "Sus miradas se cruzan; solo se oye el reloj.",
      "La luz del alba tiñe la calle y alguien mira atrás por última vez.",
    ],
    suggestions: [
      [
        "Vuelve un desconocido",
        "Alguien del primer episodio regresa con una advertencia que nadie quiere oír.",
      ],
      [
        "Se escapa el secreto",
        "La protagonista deja escapar la verdad delante de la única persona que no debe saberla.",
      ],
      [
        "Una última oportunidad",
        "Un plazo obliga a los dos rivales a trabajar juntos durante una noche.",
      ],
      [
        "Tormenta a medianoche",
        "Una tormenta repentina deja a todos atrapados en un mismo lugar hasta la mañana.",
      ],
      [
        "La carta antigua",
        "Una carta hallada en un cajón cambia lo que ella creía sobre el pasado.",
      ],
      ["Una despedida en silencio", "Decide irse del pueblo, y alguien corre para detenerla."],
    ],
    episodeN: (n) => `Episodio ${n}`,
    continuityIssue: "El paraguas que se quedó en el tren vuelve a estar en su mano.",
    complianceHint: "Algunos momentos violentos podrían filmarse fuera de cámara.",
    titleHooks: [
      ["¿Quién espera en {s}?", "{s}: de extraños a familia", "Veinte años antes de {s}"],
      ["El secreto de {s}", "Corazones fríos, {s}", "{s}, una noche después"],
      ["No mires atrás: {s}", "Enemigos de {s}", "{s}: el último día"],
    ],
    starring: (lead, title) => `${lead} protagoniza «${title}».`,
  },
  th: {
    untitled: "ละครไม่มีชื่อ",
    untitledAdaptation: "บทดัดแปลงไม่มีชื่อ",
    oneNight: ["เพียงคืนเดียว", (hook) => `${hook} ทุกอย่างจะถูกตัดสินก่อนรุ่งสาง`],
    beats: [
      ["แสงแรก", (hook) => `วันธรรมดาเริ่มมีรอยร้าว: ${hook}`],
      ["สายที่พันกัน", () => "คนแปลกหน้านำเรื่องที่พลิกทุกอย่างมา และตัวเอกต้องเลือกว่าจะเชื่อใคร"],
      ["ราคาที่ต้องจ่าย", () => "ชัยชนะต้องแลกด้วยบางสิ่ง ตัวเอกยอมจ่าย และได้รู้ว่ามันมีค่าแค่ไหน"],
      ["ไม่มีทางกลับ", () => "ความจริงถูกเปิดเผยในจังหวะที่แย่ที่สุด พวกพ้องแยกย้าย และตัวเอกต้องลงมือคนเดียว"],
      ["แสงสุดท้าย", () => "ทุกอย่างสงบลง สิ่งที่เก็บไว้และสิ่งที่ปล่อยไปเปิดประตูสู่บทต่อไป"],
    ],
    lead: "ผู้แบกเรื่องราว ต้องการมากกว่าชีวิตที่เป็นอยู่",
    rival: "ผู้ขวางทาง ด้วยเหตุผลที่สุดท้ายแล้วสำคัญยิ่ง",
    names: ["มะลิ ศรีสุข", "จุน พัก", "พิมพ์ชนก ใจดี", "ธนา เรืองชัย", "ไอโกะ ซาโตะ", "กวิน มณีรัตน์"],
    afterBeat: "ครู่หนึ่งต่อมา ความเงียบบอกสิ่งที่ทั้งสองไม่ยอมพูด",
    episodeHeading: (n, title) => `ตอนที่ ${n}: ${title}`,
    lines: [
      "หลังคืนนี้ อะไร ๆ จะไม่เหมือนเดิมอีกแล้ว",
      "ทำไมเพิ่งมาบอกตอนนี้",
      "เชื่อฉันสักครั้งเถอะ",
      "เราจะไปด้วยกันจนถึงที่สุด",
    ],
    actions: [
      "ฝนกระหน่ำหน้าต่าง ไม่มีใครขยับ",
      "ประตูค่อย ๆ เปิด เงาแปลกหน้าก้าวเข้ามา",
      "สายตาทั้งคู่ประสานกัน ได้ยินเพียงเสียงนาฬิกา",
      "แสงรุ่งอรุณอาบถนน ใครบางคนหันกลับมามองเป็นครั้งสุดท้าย",
    ],
    suggestions: [
      ["คนแปลกหน้ากลับมา", "ใครบางคนจากตอนแรกกลับมาพร้อมคำเตือนที่ไม่มีใครอยากฟัง"],
      ["ความลับหลุดปาก", "ตัวเอกเผลอพูดความจริงต่อหน้าคนที่ไม่ควรรู้ที่สุด"],
      ["โอกาสสุดท้าย", "เส้นตายบีบให้คู่แข่งทั้งสองต้องร่วมมือกันหนึ่งคืน"],
      ["พายุเที่ยงคืน", "พายุที่มาอย่างกะทันหันขังทุกคนไว้ในที่เดียวจนถึงเช้า"],
      ["จดหมายเก่า", "จดหมายที่พบในลิ้นชักเปลี่ยนสิ่งที่ตัวเอกเชื่อเกี่ยวกับอดีต"],
      ["การจากลาอันเงียบงัน", "ตัวเอกตัดสินใจออกจากเมือง และมีใครบางคนวิ่งไปรั้งไว้"],
    ],
    episodeN: (n) => `ตอนที่ ${n}`,
    continuityIssue: "ร่มที่ลืมไว้บนรถไฟกลับมาอยู่ในมือเธออีกครั้ง",
    complianceHint: "ฉากความรุนแรงบางฉากอาจถ่ายทำนอกกล้อง",
    titleHooks: [
      ["ใครรออยู่ที่{s}?", "{s}: จากคนแปลกหน้าสู่ครอบครัว", "ยี่สิบปีก่อน{s}"],
      ["ความลับของ{s}", "ใจเย็นชา {s}อบอุ่น", "{s} หนึ่งคืนต่อมา"],
      ["อย่าหันกลับไปมอง{s}", "ศัตรูแห่ง{s}", "{s}: วันสุดท้าย"],
    ],
    starring: (lead, title) => `${lead} รับบทนำใน “${title}”`,
  },
  id: {
    untitled: "Drama tanpa judul",
    untitledAdaptation: "Adaptasi tanpa judul",
    oneNight: ["Hanya Satu Malam", (hook) => `${hook} Semuanya ditentukan sebelum fajar.`],
    beats: [
      ["Cahaya Pertama", (hook) => `Hari biasa mulai retak: ${hook}`],
      [
        "Benang Kusut",
        () =>
          "Seorang asing datang membawa kabar yang membalikkan segalanya, dan sang tokoh harus memutuskan siapa yang bisa dipercaya.",
      ],
      [
        "Harga yang Dibayar",
        () =>
          "Menang berarti merelakan sesuatu. Ia membayarnya, dan belajar berapa nilainya sebenarnya.",
      ],
      [
        "Tak Ada Jalan Kembali",
        () => "Kebenaran terbongkar di saat terburuk; sekutu berpisah, dan ia bertindak sendirian.",
      ],
      [
        "Cahaya Senja",
        () => "Debu mengendap. Apa yang ia pertahankan dan lepaskan membuka bab berikutnya.",
      ],
    ],
    lead: "Memikul cerita; menginginkan lebih dari yang ditawarkan hidup ini.",
    rival: "Menghalangi jalan, dengan alasan yang ternyata penting.",
    names: [
      "Sari Wulandari",
      "Jun Park",
      "Dewi Lestari",
      "Bima Pratama",
      "Aiko Sato",
      "Raka Santoso",
    ],
    afterBeat: "Sesaat kemudian, keheningan mengatakan apa yang tak mau diucapkan keduanya.",
    episodeHeading: (n, title) => `Episode ${n}: ${title}`,
    lines: [
      "Setelah malam ini, tak ada yang akan sama lagi.",
      "Kenapa baru bilang sekarang?",
      "Percayalah padaku. Sekali ini saja.",
      "Kita jalani bersama sampai akhir.",
    ],
    actions: [
      "Hujan menghantam jendela; tak seorang pun bergerak.",
      "Pintu terbuka perlahan, dan bayangan asing melangkah masuk.",
      "Tatapan mereka bertemu; hanya detak jam yang terdengar.",
      "Cahaya fajar mewarnai jalan, dan seseorang menoleh untuk terakhir kali.",
    ],
    suggestions: [
      [
        "Orang asing kembali",
        "Seseorang dari episode pertama kembali membawa peringatan yang tak ingin didengar siapa pun.",
      ],
      [
        "Rahasia terbongkar",
        "Sang tokoh keceplosan di depan satu-satunya orang yang tak boleh tahu.",
      ],
      ["Kesempatan terakhir", "Tenggat waktu memaksa dua rival bekerja sama selama satu malam."],
      ["Badai tengah malam", "Badai mendadak menahan semua orang di satu tempat sampai pagi."],
      ["Surat lama", "Surat yang ditemukan di laci mengubah apa yang ia yakini tentang masa lalu."],
      [
        "Perpisahan yang sunyi",
        "Ia memutuskan meninggalkan kota, dan seseorang berlari untuk mencegahnya.",
      ],
    ],
    episodeN: (n) => `Episode ${n}`,
    continuityIssue: "Payung yang tertinggal di kereta kembali ada di tangannya.",
    complianceHint: "Beberapa adegan kekerasan mungkin difilmkan di luar layar.",
    titleHooks: [
      ["Siapa Menunggu di {s}?", "{s}: Dari Asing Jadi Keluarga", "Dua Puluh Tahun Sebelum {s}"],
      ["Rahasia {s}", "Hati Dingin, {s} Hangat", "{s}, Semalam Kemudian"],
      ["Jangan Menoleh ke {s}", "Musuh {s}", "{s}: Hari Terakhir"],
    ],
    starring: (lead, title) => `${lead} menjadi pemeran utama dalam “${title}”.`,
  },
  pt: {
    untitled: "Drama sem título",
    untitledAdaptation: "Adaptação sem título",
    oneNight: ["Só Esta Noite", (hook) => `${hook} Tudo se decide antes do amanhecer.`],
    beats: [
      ["Primeira Luz", (hook) => `Um dia comum se parte: ${hook}`],
      [
        "Fios Cruzados",
        () =>
          "Um estranho chega com uma história que vira tudo de cabeça para baixo, e a protagonista precisa decidir em quem confiar.",
      ],
      [
        "O Preço",
        () => "Vencer exige abrir mão de algo. Ela paga, e aprende o quanto aquilo valia.",
      ],
      [
        "Sem Volta",
        () => "A verdade vem à tona no pior momento; os aliados se separam e ela age sozinha.",
      ],
      [
        "Brilho Final",
        () => "A poeira baixa. O que ela guardou e o que deixou ir abrem o próximo capítulo.",
      ],
    ],
    lead: "Carrega a história; quer mais do que esta vida oferece.",
    rival: "Fica no caminho, por motivos que acabam importando.",
    names: [
      "Marina Costa",
      "Jun Park",
      "Helena Duarte",
      "Tomás Ribeiro",
      "Aiko Sato",
      "Rafael Moura",
    ],
    afterBeat: "Um instante depois, o silêncio diz o que nenhum dos dois quer dizer.",
    episodeHeading: (n, title) => `Episódio ${n}: ${title}`,
    lines: [
      "Depois desta noite, nada vai ser como antes.",
      "Por que você só me conta agora?",
      "Confie em mim. Só desta vez.",
      "Vamos juntos até o fim.",
    ],
    actions: [
      "A chuva bate na janela; ninguém se mexe.",
      "A porta se abre devagar e uma sombra estranha entra.",
      "Os olhares se cruzam; só se ouve o relógio.",
      "A luz da manhã pinta a rua e alguém olha para trás pela última vez.",
    ],
    suggestions: [
      [
        "Um estranho volta",
        "Alguém do primeiro episódio volta com um aviso que ninguém quer ouvir.",
      ],
      [
        "O segredo escapa",
        "A protagonista deixa a verdade escapar diante da única pessoa que não pode saber.",
      ],
      ["Uma última chance", "Um prazo obriga os dois rivais a trabalhar juntos por uma noite."],
      [
        "Tempestade à meia-noite",
        "Uma tempestade repentina prende todos no mesmo lugar até de manhã.",
      ],
      ["A carta antiga", "Uma carta achada numa gaveta muda o que ela acreditava sobre o passado."],
      ["Um adeus silencioso", "Ela decide deixar a cidade, e alguém corre para impedi-la."],
    ],
    episodeN: (n) => `Episódio ${n}`,
    continuityIssue: "O guarda-chuva esquecido no trem está de novo na mão dela.",
    complianceHint: "Alguns momentos violentos podem ser filmados fora de cena.",
    titleHooks: [
      ["Quem Espera em {s}?", "{s}: de Estranhos a Família", "Vinte Anos Antes de {s}"],
      ["O Segredo de {s}", "Corações Frios, {s}", "{s}, Uma Noite Depois"],
      ["Não Olhe Para Trás: {s}", "Inimigos de {s}", "{s}: O Último Dia"],
    ],
    starring: (lead, title) => `${lead} estrela “${title}”.`,
  },
  de: {
    untitled: "Drama ohne Titel",
    untitledAdaptation: "Adaption ohne Titel",
    oneNight: ["Nur eine Nacht", (hook) => `${hook} Vor dem Morgengrauen ist alles entschieden.`],
    beats: [
      ["Erstes Licht", (hook) => `Ein gewöhnlicher Tag bekommt einen Riss: ${hook}`],
      [
        "Gekreuzte Leitungen",
        () =>
          "Eine Fremde taucht mit einer Behauptung auf, die alles umwirft, und die Heldin muss entscheiden, wem sie traut.",
      ],
      [
        "Der Preis",
        () =>
          "Gewinnen heißt, etwas aufzugeben. Sie zahlt den Preis und erfährt, was es wirklich wert war.",
      ],
      [
        "Kein Zurück",
        () =>
          "Die Wahrheit kommt im schlimmsten Moment ans Licht; Verbündete trennen sich, und sie handelt allein.",
      ],
      [
        "Nachglühen",
        () =>
          "Der Staub legt sich. Was sie behielt und was sie losließ, öffnet das nächste Kapitel.",
      ],
    ],
    lead: "Trägt die Geschichte; will mehr, als dieses Leben bietet.",
    rival: "Steht im Weg, aus Gründen, die sich als wichtig erweisen.",
    names: ["Lena Hoffmann", "Jun Park", "Marie Keller", "Jonas Weber", "Aiko Sato", "Felix Braun"],
    afterBeat: "Einen Atemzug später sagt die Stille, was keiner von beiden ausspricht.",
    episodeHeading: (n, title) => `Folge ${n}: ${title}`,
    lines: [
      "Nach dieser Nacht ist nichts mehr, wie es war.",
      "Warum sagst du mir das erst jetzt?",
      "Vertrau mir. Nur dieses eine Mal.",
      "Wir gehen das gemeinsam bis zum Ende.",
    ],
    actions: [
      "Regen prasselt ans Fenster; niemand rührt sich.",
      "Die Tür öffnet sich langsam, ein fremder Schatten tritt ein.",
      "Ihre Blicke treffen sich; nur die Uhr ist zu hören.",
      "Das Morgenlicht färbt die Straße, und jemand blickt ein letztes Mal zurück.",
    ],
    suggestions: [
      [
        "Eine Fremde kehrt zurück",
        "Jemand aus der ersten Folge kommt mit einer Warnung zurück, die niemand hören will.",
      ],
      [
        "Das Geheimnis rutscht heraus",
        "Die Heldin verrät die Wahrheit ausgerechnet vor dem einen Menschen, der sie nicht erfahren darf.",
      ],
      [
        "Eine letzte Chance",
        "Eine Frist zwingt die beiden Rivalen, eine Nacht lang zusammenzuarbeiten.",
      ],
      ["Sturm um Mitternacht", "Ein plötzlicher Sturm hält alle bis zum Morgen an einem Ort fest."],
      [
        "Der alte Brief",
        "Ein Brief aus einer Schublade verändert, was die Heldin über die Vergangenheit glaubt.",
      ],
      [
        "Ein leiser Abschied",
        "Die Heldin beschließt, die Stadt zu verlassen, und jemand rennt los, um sie aufzuhalten.",
      ],
    ],
    episodeN: (n) => `Folge ${n}`,
    continuityIssue: "Der im Zug vergessene Schirm ist wieder in ihrer Hand.",
    complianceHint: "Einige gewaltsame Momente werden womöglich außerhalb des Bildes gezeigt.",
    titleHooks: [
      ["Wer wartet in {s}?", "{s}: Erst Fremde, dann Familie", "Zwanzig Jahre vor {s}"],
      ["Das Geheimnis von {s}", "Kalte Herzen, {s}", "{s}, eine Nacht später"],
      ["Schau nicht zurück: {s}", "Feinde von {s}", "{s}: Der letzte Tag"],
    ],
    starring: (lead, title) => `${lead} spielt die Hauptrolle in „${title}“.`,
  },
  fr: {
    untitled: "Drame sans titre",
    untitledAdaptation: "Adaptation sans titre",
    oneNight: ["Une seule nuit", (hook) => `${hook} Tout se décide avant l'aube.`],
    beats: [
      ["Premières lueurs", (hook) => `Une journée ordinaire se fissure : ${hook}`],
      [
        "Fils croisés",
        () =>
          "Une inconnue arrive avec une révélation qui bouleverse tout, et l'héroïne doit choisir à qui se fier.",
      ],
      [
        "Le prix",
        () =>
          "Gagner, c'est renoncer à quelque chose. Elle paie, et découvre ce que cela valait vraiment.",
      ],
      [
        "Sans retour",
        () => "La vérité éclate au pire moment ; les alliés se séparent et elle agit seule.",
      ],
      [
        "Après l'orage",
        () =>
          "La poussière retombe. Ce qu'elle a gardé et ce qu'elle a laissé partir ouvrent le chapitre suivant.",
      ],
    ],
    lead: "Porte l'histoire ; veut plus que ce que cette vie lui offre.",
    rival: "Se dresse sur son chemin, pour des raisons qui finissent par compter.",
    names: [
      "Camille Martin",
      "Jun Park",
      "Élise Moreau",
      "Hugo Lefèvre",
      "Aiko Sato",
      "Louis Garnier",
    ],
    afterBeat: "Un instant plus tard, le silence dit ce qu'aucun des deux n'ose dire.",
    episodeHeading: (n, title) => `Épisode ${n} : ${title}`,
    lines: [
      "Après cette nuit, plus rien ne sera comme avant.",
      "Pourquoi tu me le dis seulement maintenant ?",
      "Fais-moi confiance. Juste cette fois.",
      "On ira ensemble jusqu'au bout.",
    ],
    actions: [
      "La pluie frappe la vitre ; personne ne bouge.",
      "La porte s'ouvre lentement, une ombre inconnue entre.",
      "Leurs regards se croisent ; on n'entend que l'horloge.",
      "La lumière de l'aube colore la rue, quelqu'un se retourne une dernière fois.",
    ],
    suggestions: [
      [
        "Le retour d'une inconnue",
        "Quelqu'un du premier épisode revient avec un avertissement que personne ne veut entendre.",
      ],
      [
        "Le secret s'échappe",
        "L'héroïne laisse échapper la vérité devant la seule personne qui ne doit pas la savoir.",
      ],
      ["Une dernière chance", "Une échéance force les deux rivaux à s'allier le temps d'une nuit."],
      ["Orage à minuit", "Un orage soudain retient tout le monde au même endroit jusqu'au matin."],
      [
        "La vieille lettre",
        "Une lettre trouvée dans un tiroir change ce que l'héroïne croyait du passé.",
      ],
      [
        "Un adieu discret",
        "L'héroïne décide de quitter la ville, et quelqu'un court pour la retenir.",
      ],
    ],
    episodeN: (n) => `Épisode ${n}`,
    continuityIssue: "Le parapluie oublié dans le train est de retour dans sa main.",
    complianceHint: "Certains moments violents pourraient être filmés hors champ.",
    titleHooks: [
      ["Qui attend à {s} ?", "{s} : d'inconnus à famille", "Vingt ans avant {s}"],
      ["Le secret de {s}", "Cœurs froids, {s}", "{s}, une nuit plus tard"],
      ["Ne te retourne pas : {s}", "Les ennemis de {s}", "{s} : le dernier jour"],
    ],
    starring: (lead, title) => `${lead} tient le premier rôle dans « ${title} ».`,
  },
};

/** The texts for a project's language, English for a code the service does not know. */
function storyTexts(lang) {
  const key = String(lang || "").toLowerCase();
  return Object.hasOwn(STORY_TEXTS, key) ? STORY_TEXTS[key] : STORY_TEXTS.en;
}

/** An episode's heading in the script, e.g. "Episode 2: The Price". */
function episodeHeading(lang, episodeNo, title) {
  return storyTexts(lang).episodeHeading(episodeNo, title);
}

// Languages written without blanks between words: a line of dialogue reads "Name：text".
const CLOSE_SET = new Set(["ja", "hans", "hant"]);

/** A line of dialogue as the script writes it. */
function dialogueLine(lang, speaker, text) {
  return CLOSE_SET.has(String(lang || "").toLowerCase())
    ? `${speaker}：${text}`
    : `${speaker}: ${text}`;
}

/** The speaker and words of a script line spoken by one of `names`, or null. */
function spokenLine(line, names) {
  for (const name of names) {
    if (!name || !line.startsWith(name)) continue;
    const rest = line.slice(name.length);
    const match = /^\s*[:：]\s*(.+)$/u.exec(rest);
    if (match) return { speaker: name, text: match[1].trim() };
  }
  return null;
}

/**
 * An episode's script as the service writes it: what happens, then one line per further
 * shot, action and dialogue in turn, spoken by the story's characters.
 * @param {{ lang?: string }} project
 * @param {{ synopsis: string, episodeNo: number }} episode
 * @param {string[]} speakers the names of the story's characters, the lead first
 * @param {number} shots how many shots the script is written for
 */
function scriptOf(project, episode, speakers, shots) {
  const texts = storyTexts(project.lang);
  const names = speakers.length > 0 ? speakers : texts.names.slice(0, 2);
  const lines = [episode.synopsis.trim()];
  for (let i = 1; i < shots; i += 1) {
    const turn = Math.floor((i - 1) / 2) + episode.episodeNo;
    if (i % 2 === 1) {
      const speaker = names[turn % names.length];
      lines.push(dialogueLine(project.lang, speaker, texts.lines[turn % texts.lines.length]));
    } else {
      lines.push(texts.actions[turn % texts.actions.length]);
    }
  }
  return lines.join("\n");
}

module.exports = { storyTexts, episodeHeading, scriptOf, spokenLine, STORY_TEXTS };
