export type EpisodeLength = "flash" | "short" | "standard";

/** Each length's label and the number of shots the estimate assumes for it. */
export const episodeLengths: readonly { key: EpisodeLength; labelKey: string; shots: number }[] = [
  { key: "flash", labelKey: "drama:firstShot.durFlash", shots: 3 },
  { key: "short", labelKey: "drama:firstShot.durShort", shots: 4 },
  { key: "standard", labelKey: "drama:firstShot.durStandard", shots: 7 },
];

export interface EpisodePrices {
  scriptPrice?: number | null;
  boardImagePrice?: number | null;
  videoPricePerShot?: number | null;
}

export interface EpisodeEstimate {
  boards: number | null;
  film: number | null;
}

const known = (value: number | null | undefined): value is number =>
  typeof value === "number" && Number.isFinite(value);

/** Storyboard-only and all-the-way totals; a missing price leaves its total unknown. */
export function episodeEstimate(length: EpisodeLength, prices: EpisodePrices): EpisodeEstimate {
  const shots = episodeLengths.find((entry) => entry.key === length)?.shots ?? 0;
  const { scriptPrice, boardImagePrice, videoPricePerShot } = prices;
  const boards =
    known(scriptPrice) && known(boardImagePrice) ? scriptPrice + shots * boardImagePrice : null;
  const film =
    boards !== null && known(videoPricePerShot) ? boards + shots * videoPricePerShot : null;
  return { boards, film };
}
