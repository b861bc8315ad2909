import { useEffect, useState } from "react";
import { useTranslation } from "react-i18next";
import {
  postChangeEmail,
  postChangePhone,
  requestEmailChangeCode,
  requestPhoneChangeCode,
} from "../api";
import { useAccountCentre } from "./accountCentreState";
import {
  changeCodeWait,
  cleanChangeCode,
  contactTargetError,
  isChangeCodeComplete,
  secondsUntil,
  type ContactKind,
} from "./contactChange";

export interface ContactEditorProps {
  kind: ContactKind;
  /** When the next code may be sent for this kind (milliseconds); kept while the centre is open. */
  resendAt: number;
  onCodeSent: (kind: ContactKind, nextAt: number) => void;
  onDone: () => void;
}

/** A new e-mail address or phone number, confirmed by a code sent to it. */
export function ContactEditor({ kind, resendAt, onCodeSent, onDone }: ContactEditorProps) {
  const { t } = useTranslation(["desktop", "common"]);
  const centre = useAccountCentre();
  const current = (kind === "email" ? centre.profile?.email : centre.profile?.phone) ?? "";
  const [target, setTarget] = useState(current);
  const [code, setCode] = useState("");
  const [now, setNow] = useState(() => Date.now());
  const wait = secondsUntil(resendAt, now);

  useEffect(() => {
    if (wait <= 0) return undefined;
    const timer = window.setInterval(() => setNow(Date.now()), 1000);
    return () => window.clearInterval(timer);
  }, [wait]);

  const label = kind === "email" ? t("common:profile.email") : t("common:profile.phone");
  const targetProblem = () => {
    const problem = contactTargetError(kind, target, current);
    if (problem) centre.setError(t(problem));
    return problem !== null;
  };

  const send = () => {
    if (targetProblem()) return;
    return centre.write(async () => {
      centre.setError("");
      await (kind === "email" ? requestEmailChangeCode : requestPhoneChangeCode)(target.trim());
      if (!centre.isOpen()) return;
      const sentAt = Date.now();
      setNow(sentAt);
      onCodeSent(kind, sentAt + changeCodeWait * 1000);
      centre.setNotice(t("common:signin.sendCode"));
    }, t("account.sendFailed"));
  };

  const confirm = () => {
    if (targetProblem()) return;
    if (!isChangeCodeComplete(code)) {
      centre.setError(t("common:profile.inputCode"));
      return;
    }
    return centre.write(async () => {
      await (kind === "email" ? postChangeEmail : postChangePhone)(target, code);
      await centre.onProfileChanged();
      if (!centre.isOpen()) return;
      centre.setNotice(
        t(kind === "email" ? "common:profile.emailUpdated" : "common:profile.phoneUpdated"),
      );
      onDone();
    }, t("common:profile.error"));
  };

  return (
    <div className="account-contact-editor">
      <label className="account-field">
        {label}
        <input
          type={kind === "email" ? "email" : "tel"}
          value={target}
          placeholder={t("common:profile.inputPlaceholder", { label })}
          onChange={(event) => setTarget(event.target.value)}
        />
      </label>
      <label className="account-field">
        {t("common:signin.codeLabel")}
        <span className="account-login-input-row">
          <input
            inputMode="numeric"
            autoComplete="one-time-code"
            value={code}
            placeholder={t("common:profile.inputCode")}
            onChange={(event) => setCode(cleanChangeCode(event.target.value))}
          />
          <button
            type="button"
            className="secondary-button account-send-code-button"
            disabled={centre.busy || wait > 0}
            onClick={() => void send()}
          >
            {wait > 0 ? t("common.seconds", { seconds: wait }) : t("common:signin.sendCode")}
          </button>
        </span>
      </label>
      <div className="account-actions">
        <button type="button" className="secondary-button" onClick={onDone}>
          {t("common:profile.cancel")}
        </button>
        <button
          type="button"
          className="primary-button"
          disabled={centre.busy || code.length < 4}
          onClick={() => void confirm()}
        >
          {t("common:profile.confirm")}
        </button>
      </div>
    </div>
  );
}
