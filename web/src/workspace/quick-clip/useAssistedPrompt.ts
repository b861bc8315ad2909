import { useState } from "react";
import type { EnginePrompt } from "./clipRequests";

/**
 * The prompt's enhancement: the text as written before the first one (what Restore brings back),
 * the text it gave, the engine's version of it, and the character it was made for.
 */
export function useAssistedPrompt() {
  const [unassisted, setUnassisted] = useState<string | null>(null);
  const [assisted, setAssisted] = useState<string | null>(null);
  const [engine, setEngine] = useState<EnginePrompt | null>(null);
  const [lastEnhancement, setLastEnhancement] = useState<{
    characterId: number;
    text: string;
  } | null>(null);

  /** Takes an enhancement of `sent`; a later one keeps the first text to restore. */
  const adopt = (
    sent: string,
    display: string,
    engineBody: string,
    contextKey: string,
    characterId: number | null,
  ) => {
    setUnassisted((original) => original ?? sent);
    setAssisted(display);
    setLastEnhancement(characterId !== null ? { characterId, text: display } : null);
    setEngine({ body: engineBody, contextKey, sourceText: display });
  };

  /** Drops the enhancement; the text to restore stays. */
  const drop = () => {
    setEngine(null);
    setLastEnhancement(null);
    setAssisted(null);
  };

  /** Forgets it all: the prompt starts afresh. */
  const forget = () => {
    setUnassisted(null);
    drop();
  };

  return { unassisted, assisted, engine, lastEnhancement, adopt, drop, forget };
}
