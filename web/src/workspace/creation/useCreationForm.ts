import { useCallback, useEffect, useMemo, useRef, useState } from "react";
import { useTranslation } from "react-i18next";
import {
  activeStyleValues,
  errorMessageKey,
  getCast,
  getCollections,
  getUserInfo,
  importDocument,
  postPolishPromptIdea,
  refusalLine,
  type IdeaPolishFields,
} from "../../api";
import { uiLanguages } from "../../i18n";
import { useServiceMutation, useServiceRead, useShellPrices, useShellSession } from "../../ui";
import { mappingFromSuggestion, type ChapterMapping } from "./chapterMapping";
import {
  charCount,
  clampIdea,
  ideaLimit,
  initialCastOf,
  initialFormState,
  requestOf,
  standardTierClamp,
  usableCastOf,
  type CreationFormState,
} from "./formModel";
import { freshCreationKey, keyForRequest, type CreationKey } from "./idempotencyKey";
import {
  directorStyles,
  guidedStyles,
  offeredStyle,
  offeredStyles,
  tierOptions,
  type Source,
} from "./options";
import { pointsOf } from "./quote";
import type { CreationFormArgs } from "./formArgs";

export interface BusyFlags {
  parsing: boolean;
  polishing: boolean;
  quoting: boolean;
  creating: boolean;
}

/** The two steps of a submission: the quote before the layer, the creation after Confirm. */
export type SubmitStep = "quoting" | "creating";
type ShowAfter = () => void;

const uiLanguageOf = (language: string) =>
  uiLanguages.find((row) => row.code === language) ?? uiLanguages[0];

/**
 * The creation form's input, what it reads when it opens and the actions that change it. Every
 * asynchronous step remembers the operation and the opening it started in and is dropped when
 * either has moved on.
 */
export function useCreationForm(open: boolean, presets: CreationFormArgs) {
  const { t, i18n } = useTranslation();
  const session = useShellSession();
  const prices = useShellPrices();
  const guided = presets.guided ?? false;
  const connected = session.connected;
  const initialCastCharacterId = presets.castCharacterId;

  const [input, setState] = useState<CreationFormState>(() =>
    initialFormState({
      guided,
      initialText: presets.text || undefined,
      initialMode: presets.mode,
      initialCastCharacterId,
      initialCollectionId: presets.collectionId,
      storyLanguage: uiLanguageOf(i18n.resolvedLanguage ?? i18n.language).bodyCode,
    }),
  );
  const [error, setError] = useState("");
  const [notice, setNotice] = useState("");
  const [beforePolish, setBeforePolish] = useState<string | null>(null);
  // A balance read during a submission, for the session it was read in.
  const [freshBalance, setFreshBalance] = useState<{ generation: number; points: number } | null>(
    null,
  );
  const [step, setStep] = useState(0);
  const [furthestStep, setFurthestStep] = useState(0);

  const operation = useRef(0);
  const opening = useRef(0);
  const openRef = useRef(open);
  const creationKey = useRef<CreationKey>(freshCreationKey());
  /** The key to send this request with (its JSON text); a changed request gets a new key. */
  const keyFor = useCallback((formKey: string) => {
    creationKey.current = keyForRequest(creationKey.current, formKey);
    return creationKey.current.key;
  }, []);
  /** After a creation the next attempt is a new one. */
  const renewKey = useCallback(() => {
    creationKey.current = freshCreationKey();
  }, []);
  useEffect(() => {
    openRef.current = open;
    opening.current += 1;
  }, [open]);

  /** A test that holds while the form stays open and no newer operation began. */
  const currentTest = useCallback(() => {
    const op = ++operation.current;
    const at = opening.current;
    return () => openRef.current && operation.current === op && opening.current === at;
  }, []);
  const catalog = prices?.prices ?? null;
  const tiers = useMemo(() => tierOptions(catalog?.tiers), [catalog]);
  const available = useMemo(() => activeStyleValues(prices?.styles?.active), [prices]);
  const styles = useMemo(
    () => offeredStyles(guided ? guidedStyles : directorStyles, available),
    [guided, available],
  );

  // What the form reads when it opens signed in; each answer is applied on its own.
  const reading = open && connected;
  const collections = useServiceRead(["creation-collections"], getCollections, {
    enabled: reading,
  });
  const cast = useServiceRead(["creation-cast"], getCast, {
    enabled: reading && (guided || initialCastCharacterId != null),
  });
  const profile = useServiceRead(["creation-balance"], getUserInfo, { enabled: reading });
  const castList = useMemo(() => usableCastOf(cast.data?.characters ?? []), [cast.data]);

  const generation = session.sessionGeneration;
  const balance = !connected
    ? null
    : freshBalance?.generation === generation
      ? freshBalance.points
      : pointsOf(profile.data);
  const setBalance = useCallback(
    (points: number) => setFreshBalance({ generation, points }),
    [generation],
  );

  const readFailure = collections.error ?? cast.error;
  const readError = readFailure ? errorMessageKey(readFailure, "drama:common.netRetry") : null;

  // What the user sees and sends: the style among those offered, the character the form was
  // opened with, and no "standard" tier where it may not show the real person.
  const { state, clamp } = useMemo(() => {
    const opened = initialCastOf(cast.data?.characters ?? [], initialCastCharacterId);
    const styled: CreationFormState = {
      ...input,
      artStyle: offeredStyle(input.artStyle, styles),
      castCharacter: input.castCharacter ?? opened,
    };
    const closed = standardTierClamp(styled, tiers);
    const shown: CreationFormState =
      closed && styled.qualityTier === "standard" ? { ...styled, qualityTier: "hd" } : styled;
    return { state: shown, clamp: closed };
  }, [input, cast.data, initialCastCharacterId, styles, tiers]);

  const genreSeed = state.genre ? t(`drama:genre.items.${state.genre}.seed`) : null;
  const request = useMemo(
    () =>
      requestOf(state, {
        guided,
        connected,
        initialCastCharacterId,
        tiers,
        genreSeed,
        joinSceneLine: (line) => t("drama:firstShot.sceneSeedJoin", { line }),
      }),
    [state, guided, connected, initialCastCharacterId, tiers, genreSeed, t],
  );
  const formKey = JSON.stringify(request);
  const latestKey = useRef(formKey);
  useEffect(() => {
    latestKey.current = formKey;
  }, [formKey]);

  const update = useCallback((change: Partial<CreationFormState>) => {
    setState((current) => ({ ...current, ...change }));
  }, []);

  const setIdea = useCallback((text: string) => {
    setState((current) => ({
      ...current,
      idea: current.source === "idea" ? clampIdea(text) : text,
    }));
  }, []);

  // Typed or pasted: what an idea loses to the limit is said, never cut silently.
  const typeIdea = useCallback(
    (text: string) => {
      const cut = state.source === "idea" ? charCount(text) - ideaLimit : 0;
      setIdea(text);
      if (cut > 0) setNotice(t("desktop:textLimit.cut", { count: cut }));
    },
    [state.source, setIdea, t],
  );

  const chooseSource = useCallback((source: Source) => {
    setNotice("");
    setBeforePolish(null);
    setState((current) => ({
      ...current,
      idea: source === current.source ? current.idea : "",
      source,
      selectedFormat: "standalone",
      ...(source === "novel"
        ? { structure: "oneshot", useCast: false }
        : { document: null, mapping: { episodes: [], lengths: [] } }),
    }));
  }, []);

  const setMapping = useCallback((mapping: ChapterMapping) => update({ mapping }), [update]);
  const dropDocument = useCallback(
    () => update({ document: null, mapping: { episodes: [], lengths: [] } }),
    [update],
  );

  // Each action runs once at a time for this opening; closing the form drops its answers.
  const parse = useServiceMutation(["creation-import", open], () => {
    setError("");
    return importDocument();
  });
  const polishing = useServiceMutation(
    ["creation-polish", open],
    async (fields: IdeaPolishFields) => {
      if (!(await session.onRequireAIConsent())) return { declined: true as const };
      setNotice("");
      setError("");
      return { reply: await postPolishPromptIdea(fields) };
    },
  );
  // A step may answer what to show once it is over: the price layer opens when the quote is
  // done, so its Cancel and Escape work from the moment it shows.
  const submitting = useServiceMutation(
    ["creation-submit", open],
    (_step: SubmitStep, work: () => Promise<ShowAfter | void>) => work(),
  );
  const startSubmit = submitting.run;
  const runSubmit = useCallback(
    async (step: SubmitStep, work: () => Promise<ShowAfter | void>) => {
      const outcome = await startSubmit(step, work);
      if (outcome.status === "done") outcome.value?.();
    },
    [startSubmit],
  );
  const running = submitting.running?.[0];
  const busy: BusyFlags = {
    parsing: parse.busy,
    polishing: polishing.busy,
    quoting: running === "quoting",
    creating: running === "creating",
  };

  const startParse = parse.run;
  const startPolish = polishing.run;
  const importFile = useCallback(async () => {
    const outcome = await startParse();
    if (outcome.status === "failed") {
      const line = refusalLine(outcome.error, "drama:common.netRetry");
      setError("text" in line ? line.text : t(line.key, line.values));
      session.onError(outcome.error);
    }
    const imported = outcome.status === "done" ? outcome.value : null;
    if (!imported) return;
    setState((current) => ({
      ...current,
      document: { ...imported, expiresAt: Date.now() + imported.expiresIn * 1000 },
      mapping: mappingFromSuggestion(imported.suggestedMapping, current.episodeLength),
    }));
  }, [startParse, t, session]);

  const polish = useCallback(async () => {
    const text = state.idea.trim();
    if (!connected || Array.from(text).length < 4) return;
    const before = state.idea;
    const outcome = await startPolish({
      artStyle: state.artStyle,
      lang: state.storyLanguage,
      text,
    });
    if (outcome.status === "failed") {
      const line = refusalLine(outcome.error, "drama:clip.polishFailed");
      setError("text" in line ? line.text : t(line.key, line.values));
      session.onError(outcome.error);
    }
    if (outcome.status !== "done" || !("reply" in outcome.value)) return;
    const reply = outcome.value.reply;
    if (!reply) {
      setError(t("drama:clip.polishFailed"));
      return;
    }
    const polished = reply.displayText?.trim() || reply.promptBody?.trim() || "";
    if (polished) {
      setBeforePolish(before);
      setIdea(polished);
    }
    setNotice(reply.warnings?.[0] || t("drama:clip.polishDone"));
  }, [state, connected, startPolish, session, t, setIdea]);

  /** Guided face: moves to a step, which counts as reached from then on. */
  const goToStep = useCallback((next: number) => {
    setStep(next);
    setFurthestStep((furthest) => Math.max(furthest, next));
  }, []);

  const restoreIdea = useCallback(() => {
    if (beforePolish === null) return;
    setIdea(beforePolish);
    setBeforePolish(null);
    setNotice("");
  }, [beforePolish, setIdea]);

  const applySpark = useCallback(
    (prompt: string) => {
      setIdea(prompt);
      setNotice("");
      setBeforePolish(null);
    },
    [setIdea],
  );

  return {
    t,
    /** The UI language as a locale tag, for numbers. */
    locale: uiLanguageOf(i18n.resolvedLanguage ?? i18n.language).resourceDirectory,
    session,
    guided,
    connected,
    initialCastCharacterId,
    state,
    update,
    step,
    furthestStep,
    goToStep,
    typeIdea,
    chooseSource,
    setMapping,
    dropDocument,
    importFile,
    polish,
    restoreIdea,
    canRestore: beforePolish !== null && notice !== "",
    applySpark,
    busy,
    runSubmit,
    error: error || (readError ? t(readError.key, readError.values) : ""),
    setError,
    notice,
    balance,
    setBalance,
    catalog,
    tiers,
    styles,
    clamp,
    collections: collections.data ?? [],
    castList,
    request,
    formKey,
    latestKey,
    keyFor,
    renewKey,
    currentTest,
  };
}

export type CreationFormModel = ReturnType<typeof useCreationForm>;
