import { useCallback, useEffect, useLayoutEffect, useRef, useState } from "react";
import { getCast, getQualityTiers, getTemplateFeed, getUserInfo, isUserCast } from "../../api";
import type { CastCharacter, QualityTierCatalog, TemplateFeedItem } from "../../api/types";
import { isPendingCharacter } from "./clipRules";

export const castPollInterval = 4_000;

/** The user's own characters that may star in a clip. */
function ownCast(characters: unknown): CastCharacter[] {
  if (!Array.isArray(characters)) return [];
  return (characters as CastCharacter[]).filter((c) => isUserCast(c) && !c.archived);
}

function pointsOf(profile: { account?: unknown; extra_account?: unknown }): number | null {
  const part = (value: unknown) =>
    typeof value === "number" && Number.isFinite(value) ? value : 0;
  const total = part(profile.account) + part(profile.extra_account);
  return Number.isFinite(total) ? total : null;
}

export interface ClipSources {
  catalog: QualityTierCatalog | null;
  catalogError: unknown;
  cast: CastCharacter[];
  castLimit: number;
  castLoading: boolean;
  templates: TemplateFeedItem[];
  balance: number | null;
  refreshBalance: () => void;
  /** Puts a character the user just made at the front of the list. */
  addCharacter: (character: CastCharacter) => void;
}

/** Everything read for one opening, by the opening's key. */
interface Answers {
  key: string | null;
  catalog: QualityTierCatalog | null;
  catalogError: unknown;
  cast: CastCharacter[];
  castLimit: number;
  castRead: boolean;
  templates: TemplateFeedItem[];
  balance: number | null;
}

const nothingRead: Answers = {
  key: null,
  catalog: null,
  catalogError: null,
  cast: [],
  castLimit: 0,
  castRead: false,
  templates: [],
  balance: null,
};

/**
 * What the quick clip reads when it opens: the clip price catalogue, the user's cast, template
 * suggestions and the balance; the cast again every 4 s while a portrait is being drawn. Answers
 * for an earlier opening are dropped. `onCast` sees every cast read after it is applied.
 */
export function useClipSources(
  openKey: string | null,
  onError: (error: unknown) => void,
  onCast: (cast: CastCharacter[]) => void,
): ClipSources {
  const [answers, setAnswers] = useState<Answers>(nothingRead);
  const current = useRef(openKey);
  const latest = useRef({ onError, onCast });
  useLayoutEffect(() => {
    current.current = openKey;
    latest.current = { onError, onCast };
  });

  /** Applies an answer of the opening `forKey`, unless another opening has begun since. */
  const apply = useCallback((forKey: string, change: (previous: Answers) => Partial<Answers>) => {
    if (current.current !== forKey) return;
    setAnswers((previous) => {
      const base = previous.key === forKey ? previous : { ...nothingRead, key: forKey };
      return { ...base, ...change(base) };
    });
  }, []);

  const applyCast = useCallback(
    (forKey: string, list: { characters?: unknown; limit?: unknown }) => {
      if (current.current !== forKey) return;
      const characters = ownCast(list.characters);
      apply(forKey, () => ({
        cast: characters,
        castLimit: typeof list.limit === "number" ? list.limit : 0,
        castRead: true,
      }));
      latest.current.onCast(characters);
    },
    [apply],
  );

  const refreshBalance = useCallback(() => {
    const forKey = current.current;
    if (forKey === null) return;
    getUserInfo().then(
      (profile) => apply(forKey, () => ({ balance: pointsOf(profile) })),
      () => undefined,
    );
  }, [apply]);

  useEffect(() => {
    if (openKey === null) return;
    const forKey = openKey;
    getQualityTiers("clip").then(
      (catalog) => apply(forKey, () => ({ catalog })),
      (error: unknown) => {
        if (current.current !== forKey) return;
        apply(forKey, () => ({ catalogError: error }));
        latest.current.onError(error);
      },
    );
    getCast().then(
      (list) => applyCast(forKey, list),
      (error: unknown) => {
        if (current.current !== forKey) return;
        apply(forKey, () => ({ cast: [], castRead: true }));
        latest.current.onError(error);
      },
    );
    getTemplateFeed("clip").then(
      (items) => apply(forKey, () => ({ templates: items.filter((item) => item.kind === "clip") })),
      () => undefined,
    );
    refreshBalance();
  }, [openKey, apply, applyCast, refreshBalance]);

  const own = answers.key === openKey && openKey !== null ? answers : nothingRead;
  const drawing = openKey !== null && own.cast.some(isPendingCharacter);
  useEffect(() => {
    if (!drawing || openKey === null) return;
    const forKey = openKey;
    const timer = window.setInterval(() => {
      getCast().then(
        (list) => applyCast(forKey, list),
        () => undefined,
      );
    }, castPollInterval);
    return () => window.clearInterval(timer);
  }, [drawing, openKey, applyCast]);

  const addCharacter = useCallback(
    (character: CastCharacter) => {
      const forKey = current.current;
      if (forKey === null) return;
      apply(forKey, (previous) => ({
        cast: [character, ...previous.cast.filter((c) => c.id !== character.id)],
      }));
    },
    [apply],
  );

  return {
    catalog: own.catalog,
    catalogError: own.catalogError,
    cast: own.cast,
    castLimit: own.castLimit,
    castLoading: openKey !== null && !own.castRead,
    templates: own.templates,
    balance: own.balance,
    refreshBalance,
    addCharacter,
  };
}
