"use strict";
// Prompt polishing for both surfaces: a story idea ("idea") gets a dramatic
// shape, a clip prompt ("clip") gets camera and light.

const IDEA_SHAPE = {
  en: "Hook: open on the moment everything changes. Turn: a secret forces a hard choice. Payoff: an ending that lands and leaves one question open.",
  ja: "フック：すべてが変わる瞬間から始める。転：秘密が難しい選択を迫る。結末：余韻と一つの問いを残す。",
  hans: "开场：从一切改变的瞬间切入。转折：一个秘密逼出艰难抉择。结局：落地有力，并留下一个悬念。",
  hant: "開場：從一切改變的瞬間切入。轉折：一個秘密逼出艱難抉擇。結局：落地有力，並留下一個懸念。",
};

const CLIP_SHAPE = {
  en: "Slow push-in, soft rim light, shallow depth of field, natural motion.",
  ja: "ゆっくり寄るカメラ、柔らかなリムライト、浅い被写界深度、自然な動き。",
  hans: "镜头缓慢推进，柔和轮廓光，浅景深，动作自然。",
  hant: "鏡頭緩慢推進，柔和輪廓光，淺景深，動作自然。",
};

function polish(text, shapes, lang) {
  const shape = shapes[lang] || shapes.en;
  return `${text}\n\n${shape}`;
}

// A clip prompt sorted into numbered beats, one per sentence; a template's own
// seed is already sorted ("seeded").
function organize(ctx, text) {
  const seeded = (ctx.state.templateSeeds || []).includes(text);
  const beats = text.split(/(?<=[.!?。！？])\s*/u).filter((beat) => beat.trim() !== "");
  const sorted =
    beats.length > 1 ? beats.map((beat, i) => `${i + 1}. ${beat.trim()}`).join("\n") : text;
  return ctx.ok({
    polished: {
      displayText: sorted,
      promptBody: sorted,
      operation: "organize",
      warnings: [],
    },
    reason: seeded ? "seeded" : "organized",
  });
}

module.exports = (service) => {
  service.route("POST", "/v1/tobrel/polish-prompt", (ctx) => {
    const body = ctx.json || {};
    const surface = body.surface;
    const given = typeof body.text === "string" ? body.text : body.prompt;
    const text = typeof given === "string" ? given.trim() : "";
    if (surface !== "idea" && surface !== "clip") {
      return ctx.fail(40000, "Unknown surface", 400);
    }
    if (!text) return ctx.fail(40000, "Nothing to polish", 400);
    if (surface === "clip" && body.mode === "organize") return organize(ctx, text);
    const lang = typeof body.lang === "string" ? body.lang.toLowerCase() : "en";
    const polished = polish(text, surface === "idea" ? IDEA_SHAPE : CLIP_SHAPE, lang);
    return ctx.ok({
      polished: {
        displayText: polished,
        promptBody: polished,
        operation: "expand",
        warnings: [],
      },
      reason: "expanded",
    });
  });
};
