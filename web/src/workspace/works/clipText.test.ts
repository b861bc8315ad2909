import { describe, expect, it } from "vitest";
import { clipPromptDetail, clipTimeLabel, clipTitleOf } from "./clipText";

describe("clipTitleOf", () => {
  it.each([
    [
      "a scene heading, a shot marker and a camera term",
      "SCENE 1: night market\n[shot 2] 特写, a girl runs through the rain. Wind.",
      "a girl runs through the rain.",
    ],
    [
      "twenty Chinese characters cut to twelve",
      "一个女孩在雨夜的市场里奔跑寻找她的小猫咪",
      "一个女孩在雨夜的市场里奔…",
    ],
    ["a field key", "Subject: Mira waves at the camera", "Mira waves at the camera"],
    ["a short key stays", "Mood: calm", "Mood: calm"],
    [
      "dashed heading words",
      "INT—STATION_2 - NIGHT: rain\nWen reads a letter",
      "Wen reads a letter",
    ],
    [
      "a numbered Chinese shot and slow camera moves",
      "镜1: 缓慢推镜， 远景、 小猫跳上屋顶",
      "小猫跳上屋顶",
    ],
    ["camera terms only", "特写, 固定镜头", null],
    ["only punctuation after stripping", "[shot 1] ...", null],
    ["blank", "   ", null],
    ["missing", undefined, null],
    [
      "long Latin text cut to thirty",
      "An old conductor walks slowly along the empty platform at dawn",
      "An old conductor walks slowly…",
    ],
  ])("%s", (_, prompt, title) => {
    expect(clipTitleOf(prompt)).toBe(title);
  });

  it("gives a 2,000-character prompt a short title", () => {
    const prompt = `SCENE 4: market\n${"rain falls on the city ".repeat(90)}`.slice(0, 2000);
    expect(prompt).toHaveLength(2000);
    const title = clipTitleOf(prompt);
    expect(title).toBe("rain falls on the city rain fa…");
  });

  it("does not stall on a prompt made of heading-like words without a colon", () => {
    expect(clipTitleOf(`${"AB - ".repeat(400)}x`)).toMatch(/…$/);
  });
});

describe("clipPromptDetail", () => {
  it.each([
    ["  a girl\n runs   home  ", "a girl runs home"],
    ["override — use the draft", null],
    ["Camera_move: dolly in", null],
    ["[ shot 3 ] close on hands", null],
    ["s2: close on hands", null],
    ["镜2: 特写", "镜2: 特写"],
    ["", null],
  ])("%j", (prompt, detail) => {
    expect(clipPromptDetail(prompt)).toBe(detail);
  });
});

describe("clipTimeLabel", () => {
  const at = new Date(2026, 0, 5, 7, 3).toISOString();
  it.each([
    ["en", "Jan 5, 7:03 AM"],
    ["ja", "1月5日 7:03"],
    ["de", "5. Jan., 7:03"],
  ])("writes local time as %s writes it", (language, label) => {
    expect(clipTimeLabel(at, language)).toBe(label);
  });

  it.each(["yesterday", "", null, undefined])("gives nothing for %j", (createdAt) => {
    expect(clipTimeLabel(createdAt, "en")).toBe("");
  });
});
