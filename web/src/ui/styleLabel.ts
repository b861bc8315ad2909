/** The service's names of each art style, by the style's name in the label keys. */
const styleNames: Record<string, string> = {
  "3d": "Cgi3d",
  cgi3d: "Cgi3d",
  "stylized 3d": "Cgi3d",
  "cinematic realism": "Realistic",
  cinematic: "Realistic",
  liveaction: "Realistic",
  photorealistic: "Realistic",
  realistic: "Realistic",
  "ink wash": "Ink",
  ink: "Ink",
  inkwash: "Ink",
  anime: "Anime",
  clay: "Clay",
  comic: "Comic",
  donghua: "Donghua",
  photoreal: "Photoreal",
  pixel: "Pixel",
  storybook: "Storybook",
  webtoon: "Webtoon",
};

/** The translation key of an art style as the service names it, when the style is known. */
export function styleLabelKey(style: unknown): string | undefined {
  if (typeof style !== "string") return undefined;
  const key = style.trim().toLowerCase();
  return Object.hasOwn(styleNames, key) ? `drama:create.style${styleNames[key]}` : undefined;
}

/** An art style's name to show: its translated label when known, else the service's own name. */
export function styleLabel(
  t: (key: string, options: { defaultValue: string }) => string,
  style: string,
): string {
  const key = styleLabelKey(style);
  return key ? t(key, { defaultValue: style }) : style;
}
