import type { ReactNode, RefObject } from "react";
import { useTranslation } from "react-i18next";
import type { AppInfo } from "../api/types";
import { Field, Icon } from "../ui";
import { adaptPlatformWording, platformName } from "../ui/platform";
import { LanguageRow } from "./LanguageRow";
import { LegalLinks } from "./LegalLinks";
import { appleSignInBadgeKey } from "./signIn";
import type { ErrorPlace, SignInForm } from "./useSignInForm";

interface SignInViewProps {
  form: SignInForm;
  identityField: RefObject<HTMLInputElement | null>;
  appleOption: RefObject<HTMLButtonElement | null>;
  appInfo: AppInfo;
  onClose: () => void;
  updateSettings?: ReactNode;
}

/** The signed-out sheet: the sign-in methods, the code fields, the language and the legal links. */
export function SignInView({
  form,
  identityField,
  appleOption,
  appInfo,
  onClose,
  updateSettings,
}: SignInViewProps) {
  const { t } = useTranslation(["desktop", "common", "mine"]);
  const { chinese, codeMethod, method, signingIn, sending, resendSeconds, codeSent } = form;

  const keyring = t("account.systemKeyring");
  const adapt = (text: string) => adaptPlatformWording(text, appInfo.platform, keyring);

  const appleBadge = appleSignInBadgeKey(appInfo.appleAuthMode);
  // Shown disabled but kept focusable: the focus must not fall to the page while it counts down.
  const sendBlocked = signingIn || sending || resendSeconds > 0;
  const sendLabel = sending
    ? t("common.sending")
    : resendSeconds > 0
      ? t("common.seconds", { seconds: resendSeconds })
      : codeSent
        ? t("common.sendAgain")
        : t("common.sendCode");

  const errorLine = (place: ErrorPlace) => {
    const text = form.errorAt(place);
    return text === null ? null : (
      <p className="account-connection-error" role="alert">
        {text}
      </p>
    );
  };

  return (
    <>
      <div className="account-connection-content">
        <section className="account-connection-state">
          <Icon name="cloud" size={20} />
          <strong>{t("account.localTitle")}</strong>
          <p>{adapt(chinese ? t("account.localDesc") : t("account.localDescWithoutPhone"))}</p>
        </section>

        <div
          className={
            chinese
              ? "account-auth-method-picker is-qr-disabled"
              : "account-auth-method-picker is-qr-disabled is-phone-hidden"
          }
          role="group"
          aria-label={t("account.title")}
        >
          <button
            ref={appleOption}
            type="button"
            className="account-auth-apple-option"
            disabled={signingIn}
            onClick={() => void form.signInWithApple()}
          >
            <span className="account-auth-apple-mark" aria-hidden="true">
              {"\uF8FF"}
            </span>
            <strong className="account-auth-option-text">
              {signingIn ? t("common.signingIn") : t("account.appleAction")}
            </strong>
            {appleBadge && <small className="account-auth-badge">{t(appleBadge)}</small>}
          </button>
          <div className="account-auth-divider">{t("authPicker.or")}</div>
          {form.methods.map((entry) => (
            <button
              key={entry}
              type="button"
              className="account-auth-method-option"
              aria-pressed={method === entry}
              onClick={() => form.setMethod(entry)}
            >
              <Icon name={entry === "phone" ? "phone" : "mail"} size={18} />
              <strong className="account-auth-option-text">
                {entry === "phone" ? t("account.phoneMethod") : t("account.emailMethod")}
              </strong>
              <small className="account-auth-method-tag">
                {entry === "phone" ? "+86" : t("account.emailRegion")}
              </small>
            </button>
          ))}
        </div>
        {errorLine("apple")}

        {codeMethod && (
          <div className="account-login-fields">
            <Field
              className="account-login-field"
              label={codeMethod === "phone" ? t("account.phone") : t("account.email")}
              error={form.errorAt("identity")}
            >
              {(control) => (
                <span className="account-login-input-row">
                  {codeMethod === "phone" && <span className="account-login-prefix">+86</span>}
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
                    value={codeMethod === "phone" ? form.phone : form.email}
                    onChange={(event) =>
                      codeMethod === "phone"
                        ? form.changePhone(event.target.value)
                        : form.setEmail(event.target.value)
                    }
                  />
                </span>
              )}
            </Field>
            <Field
              className="account-login-field"
              label={t("account.code")}
              error={form.errorAt("code")}
            >
              {(control) => (
                <span className="account-login-input-row">
                  <input
                    {...control}
                    type="text"
                    inputMode="numeric"
                    autoComplete="one-time-code"
                    placeholder={t("account.codePlaceholder")}
                    value={form.code}
                    onChange={(event) => form.changeCode(event.target.value)}
                    onKeyDown={(event) => {
                      if (event.key === "Enter") void form.signIn();
                    }}
                  />
                  <button
                    type="button"
                    className="secondary-button account-send-code-button"
                    aria-disabled={sendBlocked || undefined}
                    onClick={() => {
                      if (!sendBlocked) void form.sendCode();
                    }}
                  >
                    {sendLabel}
                  </button>
                </span>
              )}
            </Field>
            <p className="account-login-hint">
              {adapt(
                codeSent
                  ? t(codeMethod === "phone" ? "account.sentPhone" : "account.sentEmail")
                  : t(codeMethod === "phone" ? "account.mainlandOnly" : "account.oneCodeEmail"),
              )}
            </p>
          </div>
        )}

        <LanguageRow onFailure={(failure) => form.showFailure("language", failure)} />
        {errorLine("language")}

        {updateSettings}

        <LegalLinks />
      </div>
      <footer className="account-connection-footer">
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
              onClick={() => void form.signIn()}
            >
              {signingIn ? t("common.signingIn") : t("common.continue")}
              <Icon name="arrow-right" size={16} />
            </button>
          </>
        ) : (
          <button type="button" className="secondary-button" disabled={signingIn} onClick={onClose}>
            {t("common.notNow")}
          </button>
        )}
      </footer>
    </>
  );
}

// The channels this program ships in, by their names in the texts; another shows as it is.
const channelKeys: Record<string, string> = {
  direct: "account.channelDirect",
  development: "account.channelDevelopment",
};

function FooterProduct({ appInfo }: { appInfo: AppInfo }) {
  const { t } = useTranslation();
  const channel = appInfo.distributionChannel;
  const channelName = Object.hasOwn(channelKeys, channel) ? t(channelKeys[channel]) : channel;
  return (
    <div className="account-connection-footer-product">
      <strong>Sorvanta Studio</strong>
      <small>
        {[appInfo.version, platformName(appInfo.platform), channelName].filter(Boolean).join(" · ")}
      </small>
    </div>
  );
}
