import {
  createContext,
  useCallback,
  useContext,
  useEffect,
  useLayoutEffect,
  useMemo,
  useRef,
  useState,
} from "react";
import { useTranslation } from "react-i18next";
import { failureLine } from "../api/errorMessage";
import type { AppInfo, UserProfile } from "../api/types";
import { useServiceMutation } from "../ui";

export interface AccountCentreProps {
  appInfo: AppInfo;
  profile: UserProfile | null;
  profileLoading: boolean;
  onProfileChanged: () => Promise<void>;
  onDisconnect: () => Promise<void>;
  onDeleteAccount: () => Promise<void>;
  onClose: () => void;
}

/**
 * What every tab of the account centre shares: what the sheet hands it, one busy flag, one
 * notice and one error line.
 */
export interface AccountCentre extends AccountCentreProps {
  busy: boolean;
  notice: string;
  error: string;
  setNotice: (text: string) => void;
  setError: (text: string) => void;
  clearMessages: () => void;
  /**
   * A lost session signs out and shows nothing; the service's refusal shows its own words, any
   * other failure its shared text (`failureLine`), else the fallback.
   */
  fail: (error: unknown, fallback: string) => void;
  /**
   * Runs one writing action under the shared busy flag (ignored while another runs). Its failure
   * goes through `fail` with the fallback; answers after the centre closed are dropped.
   */
  write: (action: () => Promise<void>, fallback: string) => Promise<void>;
  /** Whether the centre is still shown: late answers check it before they apply. */
  isOpen: () => boolean;
  /** Unsaved input or a running action of one part, for the restart blocker. */
  setUnsaved: (part: string, unsaved: boolean) => void;
}

export const AccountCentreContext = createContext<AccountCentre | null>(null);

export function useAccountCentre(): AccountCentre {
  const centre = useContext(AccountCentreContext);
  if (!centre) throw new Error("useAccountCentre outside the account centre");
  return centre;
}

/** The shared state of one opening of the account centre. */
export function useAccountCentreState(props: AccountCentreProps) {
  const [notice, setNotice] = useState("");
  const [error, setError] = useState("");
  const [unsaved, setUnsavedParts] = useState<ReadonlySet<string>>(new Set());
  const open = useRef(true);
  const latest = useRef(props);
  useLayoutEffect(() => {
    latest.current = props;
  });

  useEffect(() => {
    open.current = true;
    return () => {
      open.current = false;
    };
  }, []);

  const { t } = useTranslation(["drama"]);
  const fail = useCallback(
    (failure: unknown, fallback: string) => {
      if (!open.current) return;
      const line = failureLine(failure, "");
      if (!line) {
        latest.current.onDisconnect().catch(() => undefined);
        return;
      }
      setError("text" in line ? line.text : line.key ? t(line.key, line.values) : fallback);
    },
    [t],
  );

  // One action at a time, refused at once while another runs; a lost session goes to `fail`.
  const writing = useServiceMutation("account-centre", (action: () => Promise<void>) => action(), {
    onUnauthorized: (failure) => fail(failure, ""),
  });
  const busy = writing.busy;
  const run = writing.run;
  const write = useCallback(
    async (action: () => Promise<void>, fallback: string) => {
      const outcome = await run(action);
      if (outcome.status === "failed") fail(outcome.error, fallback);
    },
    [run, fail],
  );

  const setUnsaved = useCallback((part: string, value: boolean) => {
    setUnsavedParts((parts) => {
      if (parts.has(part) === value) return parts;
      const next = new Set(parts);
      if (value) next.add(part);
      else next.delete(part);
      return next;
    });
  }, []);

  const clearMessages = useCallback(() => {
    setNotice("");
    setError("");
  }, []);

  const centre = useMemo<AccountCentre>(
    () => ({
      ...props,
      busy,
      notice,
      error,
      setNotice,
      setError,
      clearMessages,
      fail,
      write,
      isOpen: () => open.current,
      setUnsaved,
    }),
    [props, busy, notice, error, clearMessages, fail, write, setUnsaved],
  );
  return { centre, notice, error, unsaved: unsaved.size > 0 };
}

/** Reports one part's unsaved input (or running action) for as long as it lasts. */
export function useUnsaved(part: string, unsaved: boolean): void {
  const { setUnsaved } = useAccountCentre();
  useEffect(() => setUnsaved(part, unsaved), [setUnsaved, part, unsaved]);
  useEffect(() => () => setUnsaved(part, false), [setUnsaved, part]);
}
