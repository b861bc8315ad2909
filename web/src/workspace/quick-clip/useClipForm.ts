import { useCallback, useLayoutEffect, useMemo, useRef, useState } from "react";
import { useTranslation } from "react-i18next";
import {
  affordableCount,
  fittingFirst,
  isPersonVerdict,
  postAssetCheck,
  postImageToVideo,
  postPolishPromptClip,
  saveRemoteFile,
  uploadImage,
} from "../../api";
import type { CastCharacter, ClipTask, TemplateFeedItem } from "../../api/types";
import { currentApiLanguage } from "../../i18n";
import { httpsUrl, useShellHost } from "../../ui";
import { openingKey, startingForm, type QuickClipArgs } from "./clipOpening";
import { assistFields, engineText, generationBody, generationRefusal } from "./clipRequests";
import {
  advanceClipContext,
  cheapestPayable,
  classifyPromptAssist,
  clipContextKey,
  isPendingCharacter,
  isReadyCharacter,
  isUntouchedTemplate,
  normalizeClipRatio,
  sameClipContext,
  settledClipChoice,
  type AssistMode,
  type ClipContext,
  type ReferenceAsset,
} from "./clipRules";
import { useAssistedPrompt } from "./useAssistedPrompt";
import { useCastChoice } from "./useCastChoice";
import { useClipSources } from "./useClipSources";
import { useTaskFollow } from "./useTaskFollow";

export type BusyKey = "" | "prices" | "polish" | "organize" | "upload" | "generate" | "download";
export type AssetKind = "prop" | "place";
export type ClipLayer =
  | { kind: "generate" }
  | { kind: "restore" }
  | { kind: "overload"; duration: number }
  | { kind: "photoConsent"; assetKind: AssetKind }
  | { kind: "person"; assetKind: AssetKind; photo: { fileName: string; url: string } };

const messageOf = (error: unknown) =>
  error instanceof Error && error.message.trim() ? error.message : "";

/** The quick clip's form, its requests and their guards against late answers. */
export function useClipForm(open: boolean, args: QuickClipArgs, onClose: () => void) {
  const { t, i18n } = useTranslation();
  const host = useShellHost();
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
  const [busy, setBusy] = useState<BusyKey>("");
  const [layer, setLayer] = useState<ClipLayer | null>(null);
  const [settingsOpen, setSettingsOpen] = useState(false);
  const [nudge, setNudge] = useState<"cast" | "prompt" | null>(null);
  const [error, setError] = useState("");
  const portraitFailed = useCallback(() => setError(t("drama:cast.create.failed")), [t]);
  const castChoice = useCastChoice(portraitFailed);

  const epoch = useRef(0);
  const context = useRef<ClipContext>({ contextKey: "", prompt: "", revision: 0 });
  const assisting = useRef(false);
  const generating = useRef(false);

  if (form.key !== openKey) {
    // Render-time reset keeps a new opening from ever showing the previous one's values.
    setForm({ key: openKey, ...startingForm(args, translateSeed) });
    castChoice.forget();
    setReference(null);
    setArtStyle("");
    assistance.forget();
    setNotice("");
    setTask(null);
    setBusy("");
    setLayer(null);
    setSettingsOpen(false);
    setNudge(null);
    setError("");
  }
  useLayoutEffect(() => {
    epoch.current += 1;
    context.current = { ...context.current, revision: context.current.revision + 1 };
    assisting.current = false;
    generating.current = false;
  }, [openKey]);

  const { prompt, picked, ratio } = form;
  const setPromptText = (text: string) => setForm((f) => ({ ...f, prompt: text }));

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
      setError(messageOf(failure) || t("drama:clip.taskUnavailableBody"));
      host.onError(failure);
    },
  });

  const flashNudge = (target: "cast" | "prompt") => {
    setNudge(target);
    window.setTimeout(() => setNudge((n) => (n === target ? null : n)), 900);
  };

  const openCastCreator = (initialPhoto: { fileName: string; url: string } | null) => {
    host.openDialog("quickCastCreator", {
      initialPhoto,
      onCreated: (created: CastCharacter) => {
        // The creator closes once the character exists, so a second press cannot make a twin.
        host.closeDialog("quickCastCreator");
        sources.addCharacter(created);
        castChoice.chooseCreated(created);
      },
    });
  };

  const manageCast = () => {
    onClose();
    host.selectView("cast");
  };

  const mainAction = () => {
    if (!character) {
      if (cast.length === 0 && !castFull) {
        openCastCreator(null);
        return;
      }
      setError(
        pendingCast.length ? t("drama:cast.card.drawingEta") : t("drama:clip.castPendingHint"),
      );
      flashNudge("cast");
      return "cast" as const;
    }
    if (!prompt.trim()) {
      setError(t("drama:clip.promptPendingCta"));
      flashNudge("prompt");
      return "prompt" as const;
    }
    if (price.payable === null) {
      setError(t("showcase:cast.priceUnavailable"));
      return;
    }
    setLayer({ kind: "generate" });
  };

  const generate = async () => {
    if (!character?.imageUrl || !prompt.trim() || price.payable === null || !tierEntry) return;
    if (busy || generating.current) return;
    generating.current = true;
    const mine = ++epoch.current;
    const prepared = context.current;
    setBusy("generate");
    const body = generationBody({
      settings: { artStyle, character, duration, lang: currentApiLanguage(), ratio, tier },
      tier: tierEntry,
      template: picked,
      prompt,
      engine: engineText(engine, contextKey, prompt),
      reference,
    });
    try {
      const consented = await host.onRequireAIConsent();
      if (!consented || mine !== epoch.current) return;
      if (!sameClipContext(prepared, context.current)) {
        setError(t("desktop:episodeBudget.formChanged"));
        setLayer(null);
        return;
      }
      const started = await postImageToVideo(body);
      if (mine !== epoch.current) return;
      setLayer(null);
      setTask({
        id: started.taskId,
        inputUrl: character.imageUrl,
        status: 1,
        type: "image_to_video",
      });
    } catch (failure) {
      if (mine !== epoch.current) return;
      setLayer(null);
      const refusal = generationRefusal(failure, duration);
      if (refusal.kind === "overload") {
        setLayer({ kind: "overload", duration: refusal.duration });
        return;
      }
      setError(refusal.key ? t(refusal.key) : messageOf(failure) || t("drama:common.netRetry"));
      host.onError(failure);
    } finally {
      if (mine === epoch.current) {
        generating.current = false;
        setBusy("");
      }
    }
  };

  const assist = async (mode: AssistMode, force = false) => {
    if (!prompt.trim() || busy || (untouched && !force) || assisting.current) return;
    assisting.current = true;
    const mine = ++epoch.current;
    const prepared = context.current;
    const sent = prompt;
    const preparedKey = contextKey;
    setBusy(mode);
    setError("");
    setNotice("");
    const fields = assistFields(
      { artStyle, character, duration, lang: currentApiLanguage(), ratio, tier },
      mode,
      sent,
    );
    try {
      const consented = await host.onRequireAIConsent();
      if (!consented || mine !== epoch.current || !sameClipContext(prepared, context.current))
        return;
      const result = await postPolishPromptClip(fields);
      if (mine !== epoch.current) return;
      if (!sameClipContext(prepared, context.current)) {
        setError(t("drama:clip.polishInputChanged"));
        return;
      }
      const outcome = classifyPromptAssist(result, mode, sent);
      if (outcome.kind === "unavailable") {
        setError(
          t(mode === "organize" ? "drama:clip.organizeUnavailable" : "drama:clip.polishFailed"),
        );
      } else if (outcome.kind === "unchanged") {
        if (mode === "organize") setNotice("drama:clip.organizeUnchanged");
      } else {
        setPromptText(outcome.display);
        assistance.adopt(sent, outcome.display, outcome.engine, preparedKey, character?.id ?? null);
        if (mode === "organize") setNotice("drama:clip.organizeDone");
      }
    } catch {
      if (mine === epoch.current) {
        setError(t(mode === "organize" ? "drama:clip.organizeFailed" : "drama:clip.polishFailed"));
      }
    } finally {
      if (mine === epoch.current) {
        assisting.current = false;
        setBusy("");
      }
    }
  };

  const restore = (confirmed = false) => {
    if (unassisted === null) return;
    if (!confirmed && prompt !== assisted) {
      setLayer({ kind: "restore" });
      return;
    }
    setLayer(null);
    setPromptText(unassisted);
    context.current = { ...context.current, revision: context.current.revision + 1 };
    assistance.drop();
    setNotice("");
    setError("");
  };

  const editPrompt = (text: string) => {
    setNotice("");
    setError("");
    setForm((f) => ({ ...f, prompt: text, picked: text.trim() ? f.picked : null }));
  };

  const pickTemplate = (item: TemplateFeedItem) => {
    const display = translateSeed(item);
    setForm((f) => ({
      ...f,
      prompt: display,
      picked: { id: item.id, display, seed: item.seedText ?? "", title: translateTitle(item) },
      tier:
        item.tier && catalog?.tiers?.some((entry) => entry.tier === item.tier) ? item.tier : f.tier,
      duration: (item.durationSec ?? 0) > 0 ? item.durationSec! : f.duration,
      ratio: normalizeClipRatio(item.ratio),
    }));
    assistance.forget();
    setNotice("");
    setError("");
  };

  const askPhoto = (assetKind: AssetKind) => setLayer({ kind: "photoConsent", assetKind });

  const addPhoto = async (assetKind: AssetKind) => {
    setLayer(null);
    const mine = epoch.current;
    if (!(await host.onRequireAIConsent()) || mine !== epoch.current) return;
    setBusy("upload");
    try {
      const picked = await uploadImage();
      if (!picked || mine !== epoch.current) return;
      const url = httpsUrl(picked.url);
      if (!url) throw new Error(t("showcase:errors.pickFailed"));
      const photo = { fileName: picked.fileName, url };
      const verdict = await postAssetCheck(url, assetKind);
      if (mine !== epoch.current) return;
      if (isPersonVerdict(verdict)) setLayer({ kind: "person", assetKind, photo });
      else setReference({ ...photo, kind: assetKind });
    } catch (failure) {
      if (mine !== epoch.current) return;
      setError(messageOf(failure) || t("showcase:errors.pickFailed"));
      host.onError(failure);
    } finally {
      if (mine === epoch.current) setBusy("");
    }
  };

  const personAsCast = (photo: { fileName: string; url: string }) => {
    setLayer(null);
    if (castFull) manageCast();
    else openCastCreator(photo);
  };

  const save = async () => {
    const url = task?.resultUrl?.trim();
    if (!url || busy) return;
    const mine = epoch.current;
    setBusy("download");
    setError("");
    try {
      const saved = await saveRemoteFile(url, t("drama:clip.title"), "video");
      if (saved && mine === epoch.current) {
        setNotice("");
        host.showStatus(t("drama:clip.savedAs", { name: saved.path.split(/[\\/]/).pop() }));
      }
    } catch (failure) {
      if (mine !== epoch.current) return;
      setError(messageOf(failure) || t("desktop:works.saveFailed"));
      host.onError(failure);
    } finally {
      if (mine === epoch.current) setBusy("");
    }
  };

  /** Back to the form for another clip: the actor and the settings stay. */
  const makeAnother = () => {
    setTask(null);
    setForm((f) => ({ ...f, prompt: "", picked: null }));
    assistance.forget();
    setNotice("");
    setReference(null);
    setError("");
    sources.refreshBalance();
  };

  /** From a failed clip back to the form, everything kept. */
  const backToForm = () => {
    setTask(null);
    setError("");
  };

  const requestClose = () => {
    if (busy) return;
    epoch.current += 1;
    onClose();
    if (task) host.openQuickClipHistory(task);
  };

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
    mainAction,
    generate,
    assist,
    restore,
    editPrompt,
    pickTemplate,
    askPhoto,
    addPhoto,
    personAsCast,
    openCastCreator,
    manageCast,
    save,
    makeAnother,
    backToForm,
    requestClose,
    affordable,
  };
}

export type ClipForm = ReturnType<typeof useClipForm>;
