import { useEffect, useLayoutEffect, useRef, useState } from "react";
import { startFollow, type Follow, type FollowPlan } from "./follow";
import { useOptionalShellSession } from "./host";
import type { ServiceKey } from "./useServiceRead";

export type FollowOptions<T> = Omit<FollowPlan<T>, "read" | "onReconnecting" | "passingFailures">;

export interface FollowState {
  /** The service failed twice in a row and is being asked again. */
  reconnecting: boolean;
  /** Reads at once (joining a running read) and plans on from its answer. */
  readNow: () => Promise<void>;
}

/**
 * Re-reads while `key` is not null, each answer deciding the next wait. A new key (the sign-in
 * generation is part of it) or unmounting ends the old follow and drops its late answers.
 */
export function useFollow<T>(
  key: ServiceKey | null,
  read: () => Promise<T>,
  options: FollowOptions<T>,
): FollowState {
  const host = useOptionalShellSession();
  const currentKey = key === null ? null : JSON.stringify([host?.sessionGeneration ?? 0, key]);
  const latest = useRef({ read, options });
  useLayoutEffect(() => {
    latest.current = { read, options };
  });
  const [reconnecting, setReconnecting] = useState(false);
  const follow = useRef<Follow | null>(null);

  useEffect(() => {
    if (currentKey === null) return undefined;
    const started = startFollow<T>({
      read: () => latest.current.read(),
      next: (answer) => latest.current.options.next(answer),
      onAnswer: (answer) => latest.current.options.onAnswer?.(answer),
      onRefused: (error) => latest.current.options.onRefused?.(error),
      onPassingFailure: (error, count) => latest.current.options.onPassingFailure?.(error, count),
      onReconnecting: setReconnecting,
      firstWait: latest.current.options.firstWait,
    });
    follow.current = started;
    return () => {
      started.stop();
      if (follow.current === started) follow.current = null;
      setReconnecting(false);
    };
  }, [currentKey]);

  const [readNow] = useState(() => () => follow.current?.readNow() ?? Promise.resolve());
  return { reconnecting, readNow };
}
