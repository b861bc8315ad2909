import { postImageToVideo } from "../../../api";
import type { CastCharacter, QualityTier } from "../../../api/types";
import { currentApiLanguage } from "../../../i18n";
import { failureText } from "../../../ui";
import { engineText, generationBody, generationRefusal } from "../clipRequests";
import {
  sameClipContext,
  type ClipPriceParts,
  type PickedTemplate,
  type ReferenceAsset,
} from "../clipRules";
import type { useAssistedPrompt } from "../useAssistedPrompt";
import type { ClipSession } from "./session";

/** The form as the main button and the generate request read it. */
export interface SubmitInputs {
  character: CastCharacter | null;
  cast: readonly CastCharacter[];
  pendingCast: readonly CastCharacter[];
  castFull: boolean;
  prompt: string;
  picked: PickedTemplate | null;
  price: ClipPriceParts;
  tierEntry: QualityTier | null;
  tier: string;
  duration: number;
  ratio: string;
  artStyle: string;
  reference: ReferenceAsset | null;
  engine: ReturnType<typeof useAssistedPrompt>["engine"];
  contextKey: string;
  flashNudge: (target: "cast" | "prompt") => void;
  openCastCreator: (initialPhoto: null) => void;
}

/** The main button's checks and the generate request they lead to. */
export function useSubmitActions(s: ClipSession, f: SubmitInputs) {
  const { t, host, epoch, context, setError, setLayer } = s;
  const { character, prompt, price, tierEntry, duration } = f;

  const mainAction = () => {
    if (!character) {
      if (f.cast.length === 0 && !f.castFull) {
        f.openCastCreator(null);
        return;
      }
      setError(
        f.pendingCast.length ? t("drama:cast.card.drawingEta") : t("drama:clip.castPendingHint"),
      );
      f.flashNudge("cast");
      return "cast" as const;
    }
    if (!prompt.trim()) {
      setError(t("drama:clip.promptPendingCta"));
      f.flashNudge("prompt");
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
    await s.run("generate", () => generateNow(character, character.imageUrl!, tierEntry));
  };

  const generateNow = async (
    character: CastCharacter,
    inputUrl: string,
    tierEntry: QualityTier,
  ) => {
    const mine = ++epoch.current;
    const prepared = context.current;
    const body = generationBody({
      settings: {
        artStyle: f.artStyle,
        character,
        duration,
        lang: currentApiLanguage(),
        ratio: f.ratio,
        tier: f.tier,
      },
      tier: tierEntry,
      template: f.picked,
      prompt,
      engine: engineText(f.engine, f.contextKey, prompt),
      reference: f.reference,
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
      s.setTask({
        id: started.taskId,
        inputUrl,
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
      setError(
        refusal.key ? t(refusal.key) : (failureText(t, failure, "drama:common.netRetry") ?? ""),
      );
      host.onError(failure);
    }
  };

  return { mainAction, generate };
}
