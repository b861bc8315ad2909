// Short texts of a clip card, made from the prompt the clip was generated with. Prompts often
// start with production scaffolding (scene headings, "KEY:" fields, shot markers, camera terms)
// that says nothing about what the clip shows; the title skips it.

import { formatShortDateTime } from "../../i18n";

// Upper-case words (later ones may be numbers) joined by blanks or dashes, then a colon.
const joiner = "(?:[^\\S\\r\\n]|[\\u2014\\u2013_-])+";
const headingLine = new RegExp(
  `^[A-Z][A-Z0-9]*(?:${joiner}[A-Z0-9]+)*[^\\S\\r\\n]*[:：][^\\r\\n]*(?:\\r?\\n|$)`,
);
const fieldKey = /^[A-Za-z][A-Za-z0-9_]{5,}\s*[:：]\s*/;
const shotMarker = /^(?:\[\s*shot\s*\d+\s*\]|s\s*\d+\s*[:：]|镜\s*\d+\s*[:：])/i;
const detailShotMarker = /^(?:\[\s*shot\s*\d+\s*\]|s\s*\d+\s*[:：])/i;
const overrideLead = /^override\s+[\u2014\u2013-]/i;

const framings = [
  "大特写",
  "特写",
  "全景",
  "远景",
  "中景",
  "近景",
  "微距",
  "俯拍",
  "仰拍",
  "航拍",
  "过肩镜头",
  "双人镜头",
  "固定镜头",
  "固定",
  "静止镜头",
  "静止",
  "镜头",
];
const moves = [
  "推镜",
  "拉镜",
  "摇镜",
  "跟拍",
  "环绕镜头",
  "升降镜头",
  "手持镜头",
  "环绕镜",
  "升降镜",
  "手持镜",
];
const byLength = (terms: string[]) => [...terms].sort((a, b) => b.length - a.length).join("|");
const cameraOnly = new RegExp(`^(?:${byLength(framings)}|(?:缓慢|快速)?(?:${byLength(moves)}))+$`);

const cjk = /[\u4e00-\u9fff\u3041-\u30ff\uac00-\ud7a3]/gu;

/** The same text with one leading piece of scaffolding taken off, or as it was. */
function stripOnce(text: string): string {
  for (const pattern of [headingLine, fieldKey, shotMarker]) {
    const match = pattern.exec(text);
    if (match && match[0].length > 0) return text.slice(match[0].length).trim();
  }
  return text;
}

/** Cuts a title to its limit: 12 characters for mostly CJK text, else 30. */
function limited(title: string): string {
  const chars = [...title];
  const cjkCount = title.match(cjk)?.length ?? 0;
  const limit = cjkCount * 2 >= chars.length ? 12 : 30;
  if (chars.length <= limit) return title;
  return `${chars.slice(0, limit).join("").trimEnd()}…`;
}

/** A short title for a clip made from this prompt, or null when it holds nothing to show. */
export function clipTitleOf(prompt: string | null | undefined): string | null {
  let text = (prompt ?? "").trim();
  if (!text) return null;
  for (let pass = 0; pass < 6; pass += 1) {
    const next = stripOnce(text);
    if (next === text) break;
    text = next;
  }
  const pieces = text
    .split(/[,，、;；]+/)
    .map((piece) => piece.trim())
    .filter(Boolean);
  while (pieces.length > 0 && cameraOnly.test(pieces[0].replace(/\s+/g, ""))) pieces.shift();
  const joined = pieces.join(",");
  if (!joined) return null;
  const sentence = /^[\s\S]*?[。!?.]/.exec(joined)?.[0] ?? joined;
  if (!/[\p{L}\p{N}]/u.test(sentence)) return null;
  return limited(sentence);
}

/** The whole prompt on one line, unless it is production scaffolding rather than prose. */
export function clipPromptDetail(prompt: string | null | undefined): string | null {
  const text = (prompt ?? "").trim().replace(/\s+/g, " ");
  if (!text) return null;
  if (overrideLead.test(text) || fieldKey.test(text) || detailShotMarker.test(text)) return null;
  return text;
}

/** Day, month and time in the interface language; empty when the time cannot be read. */
export function clipTimeLabel(createdAt: string | null | undefined, language: unknown): string {
  if (!Number.isFinite(Date.parse(createdAt ?? ""))) return "";
  return formatShortDateTime(createdAt, language);
}
