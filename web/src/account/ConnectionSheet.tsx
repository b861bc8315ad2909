import { useCallback, useEffect, useRef, useState, type ReactNode } from "react";
import { useTranslation } from "react-i18next";
import { getUserInfo, openUrl } from "../api";
import type { AppInfo, UserProfile } from "../api/types";
import { changeUiLanguage, isChineseUi, normalizeUiLanguage, uiLanguages } from "../i18n";
import { Dialog, Field, Icon } from "../ui";
import { adaptPlatformWording, platformName } from "../ui/platform";
import { useRestartBlocker } from "../ui/restartBlockers";
import { AccountCenter } from "./AccountCenter";
import { legalDocumentUrl, type LegalDocument } from "./legal";
import {
  appleErrorText,
  appleSignInCopy,
  cleanCode,
  cleanPhone,
  codeSignInMethods,
  failureText,
  isValidEmail,
  isValidPhone,
  resendWait,
  type CodeMethod,
  type SignInMethod,
} from "./signIn";

export type { CodeMethod } from "./signIn";

/** Where a failure shows: under the field or control it is about, else under the content. */
type ErrorPlace = "identity" | "code" | "apple" | "language" | "sheet";
interface SheetError {
  at: ErrorPlace;
  text: string;
}

export interface ConnectionSheetProps {
  open: boolean;
  connected: boolean;
  appInfo: AppInfo;
  onClose: () => void;
  onSendCode: (method: CodeMethod, target: string) => Promise<void>;
  onConnect: (method: CodeMethod, target: string, code: string) => Promise<void>;
  onAppleConnect: () => Promise<void>;
  onQrConnect?: () => Promise<void>;
  onDisconnect: () => Promise<void>;
  onDeleteAccount: () => Promise<void>;
  /** The updater's settings block. */
  updateSettings?: ReactNode;
}

export function ConnectionSheet({
  open,
  connected,
  appInfo,
  onClose,
  onSendCode,
  onConnect,
  onAppleConnect,
  onDisconnect,
  onDeleteAccount,
  updateSettings,
}: ConnectionSheetProps) {
  const { t, i18n } = useTranslation(["desktop", "common", "mine"]);
  const language = normalizeUiLanguage(i18n.resolvedLanguage ?? i18n.language);
  const chinese = isChineseUi(language);
  const methods = codeSignInMethods(chinese);

  const [method, setMethodState] = useState<SignInMethod>("idle");
  const [email, setEmail] = useState("");
  const [phone, setPhone] = useState("");
  const [code, setCode] = useState("");
  const [codeSent, setCodeSent] = useState(false);
  const [resendSeconds, setResendSeconds] = useState(0);
  const [signingIn, setSigningIn] = useState(false);
  const [sending, setSending] = useState(false);
  const [error, setError] = useState<SheetError | null>(null);
  const [profile, setProfile] = useState<UserProfile | null>(null);
  const [profileLoading, setProfileLoading] = useState(false);

  const identityField = useRef<HTMLInputElement>(null);
  const appleOption = useRef<HTMLButtonElement>(null);
  const closeButton = useRef<HTMLButtonElement>(null);
  const profileRead = useRef(0);
  const wantsIdentityFocus = useRef(false);

  useRestartBlocker(
    open && !connected && (signingIn || sending || email !== "" || phone !== "" || code !== ""),
  );

  const keyring = t("account.systemKeyring");
  const adapt = (text: string) => adaptPlatformWording(text, appInfo.platform, keyring);

  // Choosing the method already chosen is no change: the code and the resend wait stay.
  const currentMethod = useRef<SignInMethod>("idle");
  const setMethod = useCallback((next: SignInMethod) => {
    if (currentMethod.current === next) return;
    currentMethod.current = next;
    setMethodState(next);
    setCode("");
    setCodeSent(false);
    setResendSeconds(0);
    setError(null);
    wantsIdentityFocus.current = next === "email" || next === "phone";
  }, []);

  useEffect(() => {
    if (wantsIdentityFocus.current) {
      wantsIdentityFocus.current = false;
      identityField.current?.focus();
    }
  }, [method]);

  // Opening clears the error and moves the focus; closing returns to the idle picker.
  useEffect(() => {
    if (!open) {
      setMethod("idle");
      // eslint-disable-next-line react-hooks/set-state-in-effect -- a closed sheet forgets the profile it showed
      setProfile(null);
      return undefined;
    }
    setError(null);
    const timer = window.setTimeout(() => {
      (connected ? closeButton.current : appleOption.current)?.focus();
    }, 100);
    return () => window.clearTimeout(timer);
  }, [open, connected, setMethod]);

  useEffect(() => {
    if (method === "phone" && !chinese) setMethod("idle");
  }, [method, chinese, setMethod]);

  useEffect(() => {
    if (resendSeconds <= 0) return undefined;
    const timer = window.setInterval(() => setResendSeconds((left) => Math.max(0, left - 1)), 1000);
    return () => window.clearInterval(timer);
  }, [resendSeconds]);

  const refreshProfile = useCallback(async () => {
    const read = ++profileRead.current;
    setProfileLoading(true);
    try {
      const next = await getUserInfo();
      if (read === profileRead.current) setProfile(next);
    } catch (failure) {
      if (read === profileRead.current) {
        setError({ at: "sheet", text: failureText(failure) || t("account.signInFailed") });
      }
    } finally {
      if (read === profileRead.current) setProfileLoading(false);
    }
  }, [t]);

  useEffect(() => {
    if (!open || !connected) {
      profileRead.current += 1;
      // eslint-disable-next-line react-hooks/set-state-in-effect -- signed out or closed: the profile is gone
      setProfile(null);
      setProfileLoading(false);
      return undefined;
    }
    void refreshProfile();
    const onFocus = () => void refreshProfile();
    window.addEventListener("focus", onFocus);
    return () => window.removeEventListener("focus", onFocus);
  }, [open, connected, refreshProfile]);

  if (!open) return null;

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
    setSending(true);
    setError(null);
    try {
      await onSendCode(codeMethod, target);
      setCodeSent(true);
      setResendSeconds(resendWait);
    } catch (failure) {
      setError({ at: "code", text: failureText(failure) || t("account.sendFailed") });
    } finally {
      setSending(false);
    }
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
    setSigningIn(true);
    setError(null);
    try {
      await onConnect(codeMethod, target, code);
      setCode("");
    } catch (failure) {
      setError({ at: "code", text: failureText(failure) || t("account.signInFailed") });
    } finally {
      setSigningIn(false);
    }
  };

  const signInWithApple = async () => {
    setMethod("idle");
    setSigningIn(true);
    setError(null);
    try {
      await onAppleConnect();
    } catch (failure) {
      const text = appleErrorText(
        failure,
        t("account.signInFailed"),
        t("account.appleUnavailable"),
      );
      setError(text ? { at: "apple", text } : null);
    } finally {
      setSigningIn(false);
    }
  };

  const openLegal = (kind: LegalDocument) => {
    openUrl(legalDocumentUrl(kind, language)).catch((failure: unknown) => {
      setError({ at: "sheet", text: failureText(failure) || t("common:normal.unknownError") });
    });
  };

  const apple = appleSignInCopy(appInfo.appleAuthMode);
  const sendLabel = sending
    ? t("common.sending")
    : resendSeconds > 0
      ? `${resendSeconds}s`
      : codeSent
        ? t("common.sendAgain")
        : t("common.sendCode");

  const errorAt = (place: ErrorPlace) => (error?.at === place ? error.text : null);
  const errorLine = (place: ErrorPlace) =>
    error?.at === place ? (
      <p className="connection-error" role="alert">
        {error.text}
      </p>
    ) : null;

  return (
    <Dialog
      open
      onClose={onClose}
      title={t("account.title")}
      kicker={t("account.kicker")}
      layer="connection"
      backdropClassName="modal-backdrop connection-backdrop"
      className={connected ? "connection-sheet is-account-hub" : "connection-sheet"}
      closeRef={closeButton}
    >
      {connected ? (
        <>
          <AccountCenter
            appInfo={appInfo}
            profile={profile}
            profileLoading={profileLoading}
            onProfileChanged={refreshProfile}
            onDisconnect={onDisconnect}
            onDeleteAccount={onDeleteAccount}
            onClose={onClose}
            updateSettings={updateSettings}
          />
          {errorLine("sheet")}
        </>
      ) : (
        <>
          <div className="connection-content">
            <section className="connection-state">
              <Icon name="cloud" size={20} />
              <strong>{t("account.localTitle")}</strong>
              <p>{adapt(chinese ? t("account.localDesc") : t("account.localDescWithoutPhone"))}</p>
            </section>

            <div
              className={
                chinese
                  ? "auth-method-picker is-qr-disabled"
                  : "auth-method-picker is-qr-disabled is-phone-hidden"
              }
              role="group"
              aria-label={t("account.title")}
            >
              <button
                ref={appleOption}
                type="button"
                className="auth-apple-option"
                disabled={signingIn}
                onClick={() => void signInWithApple()}
              >
                <span className="auth-apple-mark" aria-hidden="true">
                  {"\uF8FF"}
                </span>
                <strong className="auth-option-text">
                  {signingIn ? t("common.signingIn") : t("account.appleAction")}
                </strong>
                <small className="auth-badge">{t(apple.badge)}</small>
              </button>
              <div className="auth-divider">{t("authPicker.or")}</div>
              {methods.map((entry) => (
                <button
                  key={entry}
                  type="button"
                  className="auth-method-option"
                  aria-pressed={method === entry}
                  onClick={() => setMethod(entry)}
                >
                  <Icon name={entry === "phone" ? "phone" : "mail"} size={18} />
                  <strong className="auth-option-text">
                    {entry === "phone" ? t("account.phoneMethod") : t("account.emailMethod")}
                  </strong>
                  <small className="auth-method-tag">{entry === "phone" ? "+86" : "GLOBAL"}</small>
                </button>
              ))}
            </div>
            {errorLine("apple")}

            {codeMethod && (
              <div className="login-fields">
                <Field
                  className="login-field"
                  label={codeMethod === "phone" ? t("account.phone") : t("account.email")}
                  error={errorAt("identity")}
                >
                  {(control) => (
                    <span className="login-input-row">
                      {codeMethod === "phone" && <span className="login-prefix">+86</span>}
                      <input
                        {...control}
                        ref={identityField}
                        type={codeMethod === "phone" ? "tel" : "email"}
                        inputMode={codeMethod === "phone" ? "numeric" : "email"}
                        autoComplete={codeMethod === "phone" ? "tel-national" : "email"}
                        placeholder={
                          codeMethod === "phone"
                            ? t("account.phonePlaceholder")
                            : t("account.emailPlaceholder")
                        }
                        value={codeMethod === "phone" ? phone : email}
                        onChange={(event) =>
                          codeMethod === "phone"
                            ? setPhone(cleanPhone(event.target.value))
                            : setEmail(event.target.value)
                        }
                      />
                    </span>
                  )}
                </Field>
                <Field className="login-field" label={t("account.code")} error={errorAt("code")}>
                  {(control) => (
                    <span className="login-input-row">
                      <input
                        {...control}
                        type="text"
                        inputMode="numeric"
                        autoComplete="one-time-code"
                        placeholder={t("account.codePlaceholder")}
                        value={code}
                        onChange={(event) => setCode(cleanCode(event.target.value))}
                        onKeyDown={(event) => {
                          if (event.key === "Enter") void signIn();
                        }}
                      />
                      <button
                        type="button"
                        className="secondary-button send-code-button"
                        disabled={signingIn || sending || resendSeconds > 0}
                        onClick={() => void sendCode()}
                      >
                        {sendLabel}
                      </button>
                    </span>
                  )}
                </Field>
                <p className="login-hint">
                  {adapt(
                    codeSent
                      ? t(codeMethod === "phone" ? "account.sentPhone" : "account.sentEmail")
                      : t(codeMethod === "phone" ? "account.mainlandOnly" : "account.oneCodeEmail"),
                  )}
                </p>
              </div>
            )}

            <div className="settings-row">
              <div>
                <strong>{t("account.language")}</strong>
                <p>{t("account.languageDesc")}</p>
              </div>
              <select
                aria-label={t("account.language")}
                value={language}
                onChange={(event) =>
                  void changeUiLanguage(normalizeUiLanguage(event.target.value)).catch(
                    (failure: unknown) =>
                      setError({
                        at: "language",
                        text: failureText(failure) || t("common:normal.unknownError"),
                      }),
                  )
                }
              >
                {uiLanguages.map((entry) => (
                  <option key={entry.code} value={entry.code}>
                    {entry.nativeName}
                  </option>
                ))}
              </select>
            </div>
            {errorLine("language")}

            {updateSettings}

            <nav className="legal-links">
              <button type="button" onClick={() => openLegal("agreement")}>
                {t("mine:menu.agreement")}
              </button>
              <button type="button" onClick={() => openLegal("privacy")}>
                {t("mine:menu.privacy")}
              </button>
            </nav>
            {errorLine("sheet")}
          </div>
          <footer className="connection-footer">
            <FooterProduct appInfo={appInfo} />
            {codeMethod ? (
              <>
                <button type="button" className="secondary-button" onClick={onClose}>
                  {t("common.notNow")}
                </button>
                <button
                  type="button"
                  className="primary-button"
                  disabled={signingIn || sending}
                  onClick={() => void signIn()}
                >
                  {signingIn ? t("common.signingIn") : t("common.continue")}
                  <Icon name="arrow-right" size={16} />
                </button>
              </>
            ) : (
              <button
                type="button"
                className="secondary-button"
                disabled={signingIn}
                onClick={onClose}
              >
                {t("common.notNow")}
              </button>
            )}
          </footer>
        </>
      )}
    </Dialog>
  );
}

function FooterProduct({ appInfo }: { appInfo: AppInfo }) {
  return (
    <div className="connection-footer-product">
      <strong>Sorvanta Studio</strong>
      <small>
        {[appInfo.version, platformName(appInfo.platform), appInfo.distributionChannel].join(" · ")}
      </small>
    </div>
  );
}
