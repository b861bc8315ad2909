import { useCallback, useLayoutEffect, useRef, useState } from "react";
import type { CastCharacter } from "../../api/types";
import { isReadyCharacter } from "./clipRules";

/**
 * The actor the clip is made with. A character made from here while its portrait is still
 * being drawn is awaited and chosen once the cast shows it ready.
 */
export function useCastChoice(onPortraitFailed: () => void) {
  const [selectedId, setSelectedId] = useState<number | null>(null);
  const [awaitedId, setAwaitedId] = useState<number | null>(null);
  const awaited = useRef<number | null>(null);
  useLayoutEffect(() => {
    awaited.current = awaitedId;
  });

  /** Takes a new reading of the cast: the awaited character, else keeps a ready choice. */
  const onCast = useCallback(
    (characters: CastCharacter[]) => {
      const waitingFor = awaited.current;
      const ready = characters.filter(isReadyCharacter);
      if (waitingFor !== null) {
        const mine = characters.find((c) => c.id === waitingFor);
        if (mine && isReadyCharacter(mine)) {
          setAwaitedId(null);
          setSelectedId(mine.id);
        } else if (mine && String(mine.imageStatus ?? "").startsWith("failed")) {
          setAwaitedId(null);
          onPortraitFailed();
        }
        return;
      }
      setSelectedId((id) =>
        id !== null && ready.some((c) => c.id === id) ? id : (ready[0]?.id ?? null),
      );
    },
    [onPortraitFailed],
  );

  const chooseCreated = (created: CastCharacter) => {
    if (isReadyCharacter(created)) {
      setSelectedId(created.id);
      setAwaitedId(null);
    } else {
      setSelectedId(null);
      setAwaitedId(created.id);
    }
  };

  const forget = () => {
    setSelectedId(null);
    setAwaitedId(null);
  };

  return { selectedId, setSelectedId, onCast, chooseCreated, forget };
}
