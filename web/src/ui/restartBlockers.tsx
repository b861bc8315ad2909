import { createContext, useContext, useLayoutEffect, useState } from "react";

export type RestartBlockerToken = symbol;

/** Adds a token and answers the function that removes exactly that token again. */
export type RegisterRestartBlocker = (token: RestartBlockerToken) => () => void;

export interface RestartBlockerRegistry {
  register: RegisterRestartBlocker;
  isBlocked: () => boolean;
}

/** The set of screens that would lose work if the page were torn down for an update. */
export function createRestartBlockerRegistry(): RestartBlockerRegistry {
  const tokens = new Set<RestartBlockerToken>();
  return {
    register(token) {
      tokens.add(token);
      return () => {
        tokens.delete(token);
      };
    },
    isBlocked: () => tokens.size > 0,
  };
}

/**
 * The update restart guard: refuses while any screen holds a blocker, asks the root otherwise,
 * and refuses again when a blocker appeared while the root was saving.
 */
export async function guardRestart(
  registry: RestartBlockerRegistry,
  prepareRoot: () => boolean | Promise<boolean>,
): Promise<boolean> {
  if (registry.isBlocked()) return false;
  const rootReady = await prepareRoot();
  return rootReady && !registry.isBlocked();
}

/**
 * Supplied by the update provider. Without a provider the value is null and screens hold
 * no blocker.
 */
export const RestartBlockerContext = createContext<RegisterRestartBlocker | null>(null);

/** Holds a restart blocker for as long as `active` is true and the component is mounted. */
export function useRestartBlocker(active: boolean): void {
  const register = useContext(RestartBlockerContext);
  const [token] = useState<RestartBlockerToken>(() => Symbol("desktop-update-restart-blocker"));
  // Layout phase: the blocker is in place before the frame that shows the unsaved state paints.
  useLayoutEffect(() => {
    if (!active || !register) return undefined;
    return register(token);
  }, [active, register, token]);
}
