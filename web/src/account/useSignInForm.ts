import { useCallback, useEffect, useRef, useState, type RefObject } from "react";
import { useTranslation } from "react-i18next";
import { isChineseUi, normalizeUiLanguage } from "../i18n";
import { useServiceMutation } from "../ui";
import { useRestartBlocker } from "../ui/restartBlockers";
import {
  appleErrorText,
  cleanCode,
  cleanPhone,
  codeSignInMethods,
  accountFailureText,
  isValidEmail,
  isValidPhone,
  resendWait,
  type CodeMethod,
  type SignInMethod,
} from "./signIn";

/** Where a failure shows: under the field or control it is about, else under the content. */
export type ErrorPlace = "identity" | "code" | "apple" | "language";
interface SheetError {
  at: ErrorPlace;
  text: string;
}

export interface SignInHandlers {
  onSendCode: (method: CodeMethod, target: string) => Promise<void>;
  onConnect: (method: CodeMethod, target: string, code: string) => Promise<void>;
  onAppleConnect: () => Promise<void>;
}

/**
 * The signed-out sheet's input and its actions. The typed address stays while the sheet is
 * closed; the chosen method, the code and the resend wait do not. Choosing the e-mail or the
 * phone moves the focus into `identityField`.
 */
export function useSignInForm(
  open: boolean,
  connected: boolean,
  { onSendCode, onConnect, onAppleConnect }: SignInHandlers,
  identityField: RefObject<HTMLInputElement | null>,
) {
  const { t, i18n } = useTranslation(["desktop", "common", "mine"]);
  const chinese = isChineseUi(normalizeUiLanguage(i18n.resolvedLanguage ?? i18n.language));

  const [method, setMethodState] = useState<SignInMethod>("idle");
  const [email, setEmail] = useState("");
  const [phone, setPhone] = useState("");
  const [code, setCode] = useState("");
  const [codeSent, setCodeSent] = useState(false);
  const [resendSeconds, setResendSeconds] = useState(0);
  // One request at a time, refused at once: Enter during a sign-in or a code send starts nothing.
  const action = useServiceMutation(
    "sign-in-sheet",
    (_kind: "send" | "signIn", work: () => Promise<void>) => work(),
  );
  const signingIn = action.running?.[0] === "signIn";
  const sending = action.running?.[0] === "send";
  const [error, setError] = useState<SheetError | null>(null);

  const wantsIdentityFocus = useRef(false);

  useRestartBlocker(
    open && !connected && (signingIn || sending || email !== "" || phone !== "" || code !== ""),
  );

  // Choosing the method already chosen is no change: the code and the resend wait stay.
  const currentMethod = useRef<SignInMethod>("idle");
  const setMethod = useCallback(
    (next: SignInMethod) => {
      if (currentMethod.current === next) return;
      currentMethod.current = next;
      setMethodState(next);
      setCode("");
      setCodeSent(false);
      setResendSeconds(0);
      setError(null);
      wantsIdentityFocus.current = next === "email" || next === "phone";
    },
    [setCode],
  );

  useEffect(() => {
    if (wantsIdentityFocus.current) {
      wantsIdentityFocus.current = false;
      identityField.current?.focus();
    }
  }, [method, identityField]);

  // Opening clears the error; closing returns to the idle picker.
  useEffect(() => {
    if (open) {
      // eslint-disable-next-line react-hooks/set-state-in-effect -- a new opening shows no old failure
      setError(null);
    } else {
      setMethod("idle");
    }
  }, [open, connected, setMethod]);

  useEffect(() => {
    if (method === "phone" && !chinese) setMethod("idle");
  }, [method, chinese, setMethod]);

  useEffect(() => {
    if (resendSeconds <= 0) return undefined;
    const timer = window.setInterval(() => setResendSeconds((left) => Math.max(0, left - 1)), 1000);
    return () => window.clearInterval(timer);
  }, [resendSeconds]);

  const codeMethod: CodeMethod | null = method === "email" || method === "phone" ? method : null;
  const target = codeMethod === "phone" ? phone : email.trim();

  const identityError = (): string | null => {
    if (codeMethod === "email" && !isValidEmail(email)) return t("account.invalidEmail");
    if (codeMethod === "phone" && !isValidPhone(phone)) return t("account.invalidPhone");
    return null;
  };

  const sendCode = async () => {
    if (!codeMethod || resendSeconds !== 0) return;
    const invalid = identityError();
    if (invalid) {
      setError({ at: "identity", text: invalid });
      identityField.current?.focus();
      return;
    }
    await action.run("send", async () => {
      setError(null);
      try {
        await onSendCode(codeMethod, target);
        setCodeSent(true);
        setResendSeconds(resendWait);
      } catch (failure) {
        setError({ at: "code", text: accountFailureText(t, failure, "account.sendFailed") });
      }
    });
  };

  const signIn = async () => {
    if (!codeMethod) return;
    const invalid = identityError();
    if (invalid) {
      setError({ at: "identity", text: invalid });
      identityField.current?.focus();
      return;
    }
    if (!code.trim()) {
      setError({ at: "code", text: t("account.missingCode") });
      return;
    }
    await action.run("signIn", async () => {
      setError(null);
      try {
        await onConnect(codeMethod, target, code);
        setCode("");
      } catch (failure) {
        setError({ at: "code", text: accountFailureText(t, failure, "account.signInFailed") });
      }
    });
  };

  const signInWithApple = async () => {
    if (action.busy) return;
    setMethod("idle");
    await action.run("signIn", async () => {
      setError(null);
      try {
        await onAppleConnect();
      } catch (failure) {
        const text = appleErrorText(t, failure, "account.signInFailed", "account.appleUnavailable");
        setError(text ? { at: "apple", text } : null);
      }
    });
  };

  /** Shows a failure of the language picker where it belongs. */
  const showFailure = (at: "language", failure: unknown) =>
    setError({ at, text: accountFailureText(t, failure, "common:normal.unknownError") });

  return {
    chinese,
    methods: codeSignInMethods(chinese),
    method,
    setMethod,
    codeMethod,
    email,
    setEmail,
    phone,
    changePhone: (text: string) => setPhone(cleanPhone(text)),
    code,
    changeCode: (text: string) => setCode(cleanCode(text)),
    codeSent,
    resendSeconds,
    signingIn,
    sending,
    errorAt: (place: ErrorPlace) => (error?.at === place ? error.text : null),
    sendCode,
    signIn,
    signInWithApple,
    showFailure,
  };
}

export type SignInForm = ReturnType<typeof useSignInForm>;
