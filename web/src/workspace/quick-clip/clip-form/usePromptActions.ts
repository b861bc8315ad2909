import { postPolishPromptClip } from "../../../api";
import type { CastCharacter, QualityTierCatalog, TemplateFeedItem } from "../../../api/types";
import { currentApiLanguage } from "../../../i18n";
import { assistFields } from "../clipRequests";
import {
  classifyPromptAssist,
  normalizeClipRatio,
  sameClipContext,
  type AssistMode,
} from "../clipRules";
import type { useAssistedPrompt } from "../useAssistedPrompt";
import type { ClipSession } from "./session";

/** The prompt as the assistant and the template cards read it. */
export interface PromptInputs {
  prompt: string;
  untouched: boolean;
  contextKey: string;
  character: CastCharacter | null;
  tier: string;
  duration: number;
  ratio: string;
  artStyle: string;
  catalog: QualityTierCatalog | null;
  assistance: ReturnType<typeof useAssistedPrompt>;
  translateSeed: (item: TemplateFeedItem) => string;
  translateTitle: (item: TemplateFeedItem) => string;
}

/** Typing, templates, the polish/organize assistant and going back to the typed text. */
export function usePromptActions(s: ClipSession, f: PromptInputs) {
  const { t, host, epoch, context, setError, setNotice, setLayer, setForm } = s;
  const { prompt, assistance } = f;
  const setPromptText = (text: string) => setForm((form) => ({ ...form, prompt: text }));

  const assist = async (mode: AssistMode, force = false) => {
    if (!prompt.trim() || (f.untouched && !force)) return;
    await s.run(mode, () => assistNow(mode));
  };

  const assistNow = async (mode: AssistMode) => {
    const mine = ++epoch.current;
    const prepared = context.current;
    const sent = prompt;
    const preparedKey = f.contextKey;
    setError("");
    setNotice("");
    const fields = assistFields(
      {
        artStyle: f.artStyle,
        character: f.character,
        duration: f.duration,
        lang: currentApiLanguage(),
        ratio: f.ratio,
        tier: f.tier,
      },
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
        assistance.adopt(
          sent,
          outcome.display,
          outcome.engine,
          preparedKey,
          f.character?.id ?? null,
        );
        if (mode === "organize") setNotice("drama:clip.organizeDone");
      }
    } catch {
      if (mine === epoch.current) {
        setError(t(mode === "organize" ? "drama:clip.organizeFailed" : "drama:clip.polishFailed"));
      }
    }
  };

  const restore = (confirmed = false) => {
    const { unassisted, assisted } = assistance;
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
    setForm((form) => ({ ...form, prompt: text, picked: text.trim() ? form.picked : null }));
  };

  const pickTemplate = (item: TemplateFeedItem) => {
    const display = f.translateSeed(item);
    setForm((form) => ({
      ...form,
      prompt: display,
      picked: { id: item.id, display, seed: item.seedText ?? "", title: f.translateTitle(item) },
      tier:
        item.tier && f.catalog?.tiers?.some((entry) => entry.tier === item.tier)
          ? item.tier
          : form.tier,
      duration: (item.durationSec ?? 0) > 0 ? item.durationSec! : form.duration,
      ratio: normalizeClipRatio(item.ratio),
    }));
    assistance.forget();
    setNotice("");
    setError("");
  };

  return { assist, restore, editPrompt, pickTemplate };
}
