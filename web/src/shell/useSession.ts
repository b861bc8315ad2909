import { useCallback, useEffect, useLayoutEffect, useMemo, useRef, useState } from "react";
import { useTranslation } from "react-i18next";
import {
  authLoginApple,
  authLoginEmail,
  authLoginPhone,
  authSendEmailCode,
  authSendPhoneCode,
  clearAccessToken,
  getAppInfo,
  unknownAppInfo,
  hasAccessToken,
  isSignedOutFailure,
  postAppAccountClose,
} from "../api";
import type { ApiResult, AppInfo } from "../api/types";
import type { CodeMethod, SignInHandlers } from "../ui";
import { SessionGuard } from "./sessionGuard";

/** What the session asks of the root around a sign-in change. */
export interface SessionEvents {
  /** A change began: answers still on their way belong to the old session. */
  onChangeBegun: () => void;
  /** A change completed: the cloud state of the old account is forgotten. */
  onReset: () => void;
  openSignIn: () => void;
  closeSignIn: () => void;
  showStatus: (text: string) => void;
}

export interface Session {
  guard: SessionGuard;
  appInfo: AppInfo;
  connected: boolean;
  /** The sign-in generation of this render. */
  generation: number;
  /** A sign-in, sign-out or forced sign-out is running. */
  changing: boolean;
  /** Signs out when `generation` is still the current session (a 401 of that session). */
  forceSignOut: (generation: number) => Promise<void>;
  /**
   * Bound to this render's generation: a 401, or a native command that found no saved session,
   * signs out; anything else is the caller's.
   */
  handleApiError: (error: unknown) => void;
  signIn: SignInHandlers;
}

function isSuccessStatus(result: ApiResult): boolean {
  return result.status >= 200 && result.status <= 299;
}

function bodyField(result: ApiResult, key: string): unknown {
  const body = result.body;
  return typeof body === "object" && body !== null
    ? (body as Record<string, unknown>)[key]
    : undefined;
}

function replyMessage(result: ApiResult, fallback: string): string {
  const message = bodyField(result, "message");
  return typeof message === "string" && message ? message : fallback;
}

/**
 * The session of the page: the saved sign-in learnt at start-up, the sign-in generation that
 * guards every answer of the root, and the sign-in, sign-out and account-deletion handlers.
 */
export function useSession(events: SessionEvents): Session {
  const { t } = useTranslation();
  const [guard] = useState(() => new SessionGuard());
  const [appInfo, setAppInfo] = useState<AppInfo>(unknownAppInfo);
  const [view, setView] = useState({ generation: 0, connected: false, changing: false });
  const latest = useRef(events);
  useLayoutEffect(() => {
    latest.current = events;
  });

  const publish = useCallback(() => {
    setView({
      generation: guard.generation,
      connected: guard.connected,
      changing: guard.changeInProgress,
    });
  }, [guard]);

  // Start-up: application information and the saved session, asked together.
  useEffect(() => {
    // eslint-disable-next-line react-hooks/immutability -- the guard is one mutable record for the whole life of the window
    guard.mounted = true;
    const startGeneration = guard.generation;
    Promise.all([getAppInfo(), hasAccessToken()])
      .then(([info, signedIn]) => {
        if (!guard.mounted) return;
        setAppInfo(info);
        if (guard.generation === startGeneration && !guard.changeInProgress) {
          guard.connected = signedIn === true;
          publish();
        }
      })
      .catch(() => undefined);
    return () => {
      guard.mounted = false;
    };
  }, [guard, publish]);

  useEffect(() => {
    document.documentElement.setAttribute(
      "data-platform",
      String(appInfo.platform ?? "").toLowerCase(),
    );
  }, [appInfo.platform]);

  const begin = useCallback((): number | null => {
    const started = guard.begin();
    if (started === null) return null;
    latest.current.onChangeBegun();
    publish();
    return started;
  }, [guard, publish]);

  const commit = useCallback(
    (started: number, signedIn: boolean): boolean => {
      if (!guard.commit(started, signedIn)) return false;
      publish();
      return true;
    },
    [guard, publish],
  );

  const forceSignOut = useCallback(
    async (forGeneration: number) => {
      if (!guard.isCurrent(forGeneration)) return;
      const started = begin();
      if (started === null) return;
      try {
        await clearAccessToken();
      } catch {
        // The page signs out all the same.
      }
      if (commit(started, false)) {
        latest.current.onReset();
        latest.current.openSignIn();
      }
    },
    [guard, begin, commit],
  );

  const generation = view.generation;
  const handleApiError = useCallback(
    (error: unknown) => {
      if (isSignedOutFailure(error)) void forceSignOut(generation);
    },
    [forceSignOut, generation],
  );

  const signIn = useMemo<SignInHandlers>(() => {
    const refused = () => new Error(t("account.signInFailed"));

    /** Runs one change; a failure ends it keeping the sign-in state and reaches the sheet. */
    const change = async (work: (started: number) => Promise<boolean>, signedIn: boolean) => {
      const started = begin();
      if (started === null) throw refused();
      try {
        if (!(await work(started))) return false;
      } catch (error) {
        commit(started, guard.connected);
        throw error;
      }
      if (!commit(started, signedIn)) return false;
      latest.current.onReset();
      return true;
    };

    const login = async (send: () => Promise<ApiResult>) => {
      const done = await change(async () => {
        const result = await send();
        if (!isSuccessStatus(result) || bodyField(result, "error") !== 0) {
          throw new Error(replyMessage(result, t("account.signInFailed")));
        }
        return true;
      }, true);
      if (done) latest.current.closeSignIn();
    };

    return {
      onSendCode: async (method: CodeMethod, target: string) => {
        const result =
          method === "phone" ? await authSendPhoneCode(target) : await authSendEmailCode(target);
        const error = bodyField(result, "error");
        if (isSuccessStatus(result) && (typeof error !== "number" || error === 0)) return;
        throw new Error(replyMessage(result, t("account.sendFailed")));
      },
      onConnect: (method: CodeMethod, target: string, code: string) =>
        login(() =>
          method === "phone" ? authLoginPhone(target, code) : authLoginEmail(target, code),
        ),
      onAppleConnect: () => login(() => authLoginApple()),
      onDisconnect: async () => {
        const done = await change(async () => {
          await clearAccessToken();
          return true;
        }, false);
        if (done) latest.current.showStatus(t("toast.disconnected"));
      },
      onDeleteAccount: async () => {
        const done = await change(async (started) => {
          await postAppAccountClose();
          if (guard.generation !== started) return false;
          await clearAccessToken();
          return true;
        }, false);
        if (!done) return;
        latest.current.closeSignIn();
        latest.current.showStatus(t("accountDeletion.scheduledNotice"));
      },
    };
  }, [begin, commit, guard, t]);

  return {
    guard,
    appInfo,
    connected: view.connected,
    generation,
    changing: view.changing,
    forceSignOut,
    handleApiError,
    signIn,
  };
}
