import type { TemplateFeedItem } from "../../api/types";
import { normalizeClipRatio } from "./clipRules";

/** How the quick clip was opened: plainly, from a showcase template or with a prompt to start. */
export interface QuickClipArgs {
  template?: TemplateFeedItem | null;
  initialPrompt?: string;
  initialDuration?: number;
  initialRatio?: string;
}

/**
 * What makes an opening new: the modal opening, or its template, initial values or language
 * changing. Null while closed.
 */
export function openingKey(open: boolean, args: QuickClipArgs, lang: string): string | null {
  return open
    ? JSON.stringify([
        args.template?.id ?? null,
        args.initialPrompt,
        args.initialDuration,
        args.initialRatio,
        lang,
      ])
    : null;
}

/** Everything a new opening starts from. */
export function startingForm(
  args: QuickClipArgs,
  translateSeed: (item: TemplateFeedItem) => string,
) {
  const template = args.template ?? null;
  const display = template ? translateSeed(template) : "";
  return {
    prompt: template ? display : (args.initialPrompt ?? ""),
    picked: template
      ? {
          id: template.id,
          display,
          seed: template.seedText ?? "",
          title: template.title ?? "",
        }
      : null,
    tier: template?.tier || "standard",
    duration: (template?.durationSec ?? 0) > 0 ? template!.durationSec! : args.initialDuration || 5,
    ratio: normalizeClipRatio(template?.ratio ?? args.initialRatio),
  };
}
