import { isUserCast } from "../../api";
import type { CastCharacter, CastList } from "../../api/types";

export const emptyCast: CastList = { characters: [], limit: 0, tier: 0 };
export const proTier = 3;
export const freeRedraws = 2;
export const fallbackStyles = ["anime", "photoreal", "cgi3d", "webtoon"];
export const ages = ["teen", "youth", "adult", "mid", "senior"] as const;
export const pollMs = 4000;

export const userCast = (list: CastList): CastCharacter[] =>
  list.characters.filter((character) => isUserCast(character));

export const castIsFull = (list: CastList): boolean =>
  list.limit > 0 && userCast(list).length >= list.limit;

export const freeRedrawsLeft = (character: CastCharacter): number =>
  Math.max(0, freeRedraws - (character.redrawCount ?? 0));

/** Below the Pro tier a character gets two free redraws; after them nothing is sent. */
export const redrawAllowed = (character: CastCharacter, tier: number): boolean =>
  tier >= proTier || (character.redrawCount ?? 0) < freeRedraws;

export const anyPending = (items: readonly { imageStatus?: string }[]): boolean =>
  items.some((item) => item.imageStatus === "pending");
