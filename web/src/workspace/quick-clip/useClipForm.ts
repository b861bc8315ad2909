import { useCallback, useLayoutEffect, useMemo, useRef, useState } from "react";
import { useTranslation } from "react-i18next";
import { affordableCount, fittingFirst } from "../../api";
import type { ClipTask, TemplateFeedItem } from "../../api/types";
import { currentApiLanguage } from "../../i18n";
import {
  failureText,
  useServiceMutation,
  useShellMedia,
  useShellOpeners,
  useShellSession,
} from "../../ui";
import { usePhotoActions } from "./clip-form/usePhotoActions";
import { usePromptActions } from "./clip-form/usePromptActions";
import { useResultActions } from "./clip-form/useResultActions";
import {
  type ActionKind,
  type BusyKey,
  type ClipHost,
  type ClipLayer,
  type ClipSession,
} from "./clip-form/session";
import { useSubmitActions } from "./clip-form/useSubmitActions";
import { openingKey, startingForm, type QuickClipArgs } from "./clipOpening";
import {
  advanceClipContext,
  cheapestPayable,
  clipContextKey,
  isPendingCharacter,
  isReadyCharacter,
  isUntouchedTemplate,
  settledClipChoice,
  type ClipContext,
  type ReferenceAsset,
} from "./clipRules";
import { useAssistedPrompt } from "./useAssistedPrompt";
import { useCastChoice } from "./useCastChoice";
import { useClipSources } from "./useClipSources";
import { useTaskFollow } from "./useTaskFollow";

/**
 * The quick clip's form: its state, what follows from it, and the guards against late answers;
 * the actions live in clip-form/, one hook per job.
 */
export function useClipForm(open: boolean, args: QuickClipArgs, onClose: () => void) {
  const { t, i18n } = useTranslation();
  // The parts of the root's host the form reads: the session, the openers and the sound.
  const shellSession = useShellSession();
  const openers = useShellOpeners();
  const media = useShellMedia();
  const host: ClipHost = useMemo(
    () => ({ ...shellSession, ...openers, ...media }),
    [shellSession, openers, media],
  );
  const lang = i18n.language;
  const translateSeed = useCallback(
    (item: TemplateFeedItem) =>
      item.seedKey ? t(item.seedKey, { defaultValue: item.seedText ?? "" }) : (item.seedText ?? ""),
    [t],
  );
  const translateTitle = useCallback(
    (item: TemplateFeedItem) =>
      item.titleKey ? t(item.titleKey, { defaultValue: item.title ?? "" }) : (item.title ?? ""),
    [t],
  );

  const openKey = openingKey(open, args, lang);
  const [form, setForm] = useState(() => ({
    key: null as string | null,
    ...startingForm(args, translateSeed),
  }));
  const [reference, setReference] = useState<ReferenceAsset | null>(null);
  const [artStyle, setArtStyle] = useState("");
  const assistance = useAssistedPrompt();
  const { unassisted, assisted, engine, lastEnhancement } = assistance;
  const [notice, setNotice] = useState("");
  const [task, setTask] = useState<ClipTask | null>(null);
  const [layer, setLayer] = useState<ClipLayer | null>(null);
  const [settingsOpen, setSettingsOpen] = useState(false);
  const [nudge, setNudge] = useState<"cast" | "prompt" | null>(null);
  const [error, setError] = useState("");
  const portraitFailed = useCallback(() => setError(t("drama:cast.create.failed")), [t]);
  const castChoice = useCastChoice(portraitFailed);

  const epoch = useRef(0);
  const context = useRef<ClipContext>({ contextKey: "", prompt: "", revision: 0 });

  if (form.key !== openKey) {
    // Render-time reset keeps a new opening from ever showing the previous one's values.
    setForm({ key: openKey, ...startingForm(args, translateSeed) });
    castChoice.forget();
    setReference(null);
    setArtStyle("");
    assistance.forget();
    setNotice("");
    setTask(null);
    setLayer(null);
    setSettingsOpen(false);
    setNudge(null);
    setError("");
  }
  useLayoutEffect(() => {
    epoch.current += 1;
    context.current = { ...context.current, revision: context.current.revision + 1 };
  }, [openKey]);

  const { prompt, picked, ratio } = form;

  const sources = useClipSources(openKey, host.onError, castChoice.onCast);
  const { catalog, cast, castLimit, balance } = sources;

  const { tierEntry, tier, duration, price } = settledClipChoice(catalog, form.tier, form.duration);
  const readyCast = cast.filter(isReadyCharacter);
  const pendingCast = cast.filter(isPendingCharacter);
  const character = readyCast.find((c) => c.id === castChoice.selectedId) ?? null;
  const castFull = castLimit > 0 && cast.length >= castLimit;
  const untouched = isUntouchedTemplate(picked, prompt);
  const contextKey = clipContextKey({
    open,
    artStyle,
    character,
    duration,
    lang: currentApiLanguage(),
    ratio,
    template: picked,
    reference,
    tier,
  });
  useLayoutEffect(() => {
    context.current = advanceClipContext(context.current, contextKey, prompt);
  });
  const cheapest = cheapestPayable(tierEntry);
  const cannotPayAnother = balance !== null && cheapest !== null && balance < cheapest;
  const recommendations = useMemo(
    () => fittingFirst(sources.templates, balance, (item) => item.creditsMember ?? item.credits),
    [sources.templates, balance],
  );

  const reconnecting = useTaskFollow(open ? task : null, {
    onTask: setTask,
    onFinal: sources.refreshBalance,
    onFailure: (failure) => {
      setError(failureText(t, failure, "drama:clip.taskUnavailableBody") ?? "");
      host.onError(failure);
    },
  });

  // One action at a time for this opening; a new opening drops the old one's answers.
  const action = useServiceMutation(
    ["quick-clip", openKey],
    (_kind: ActionKind, work: () => Promise<void>) => work(),
  );
  const busy: BusyKey = action.running?.[0] ?? "";

  const flashNudge = (target: "cast" | "prompt") => {
    setNudge(target);
    window.setTimeout(() => setNudge((n) => (n === target ? null : n)), 900);
  };

  const session: ClipSession = {
    t,
    host,
    epoch,
    context,
    busy,
    run: action.run,
    setError,
    setNotice,
    setLayer,
    setTask,
    setForm,
  };
  const photos = usePhotoActions(session, {
    castFull,
    onClose,
    addCharacter: sources.addCharacter,
    chooseCreated: castChoice.chooseCreated,
    setReference,
  });
  const submit = useSubmitActions(session, {
    character,
    cast,
    pendingCast,
    castFull,
    prompt,
    picked,
    price,
    tierEntry,
    tier,
    duration,
    ratio,
    artStyle,
    reference,
    engine,
    contextKey,
    flashNudge,
    openCastCreator: photos.openCastCreator,
  });
  const prompting = usePromptActions(session, {
    prompt,
    untouched,
    contextKey,
    character,
    tier,
    duration,
    ratio,
    artStyle,
    catalog,
    assistance,
    translateSeed,
    translateTitle,
  });
  const result = useResultActions(session, {
    task,
    onClose,
    forgetAssistance: assistance.forget,
    clearReference: () => setReference(null),
    refreshBalance: sources.refreshBalance,
  });

  const affordable = (payable: number | null) => affordableCount(balance, payable);

  return {
    t,
    host,
    reconnecting,
    titleOf: translateTitle,
    sources,
    prompt,
    picked,
    tier,
    duration,
    ratio,
    artStyle,
    character,
    readyCast,
    pendingCast,
    castFull,
    untouched,
    price,
    tierEntry,
    balance,
    cannotPayAnother,
    recommendations,
    reference,
    unassisted,
    assisted,
    lastEnhancement,
    notice,
    error,
    task,
    busy,
    layer,
    settingsOpen,
    nudge,
    selectedId: castChoice.selectedId,
    setSelectedId: castChoice.setSelectedId,
    setTier: (value: string) => setForm((f) => ({ ...f, tier: value })),
    setDuration: (value: number) => setForm((f) => ({ ...f, duration: value })),
    setRatio: (value: string) => setForm((f) => ({ ...f, ratio: value })),
    setArtStyle,
    setSettingsOpen,
    setLayer,
    setReference,
    ...submit,
    ...prompting,
    ...photos,
    ...result,
    affordable,
  };
}

export type ClipForm = ReturnType<typeof useClipForm>;
