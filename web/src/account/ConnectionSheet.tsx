import { useEffect, useRef, type ReactNode } from "react";
import { useTranslation } from "react-i18next";
import { getUserInfo } from "../api";
import type { AppInfo } from "../api/types";
import { Dialog, useServiceRead } from "../ui";
import { AccountCenter } from "./AccountCenter";
import { accountFailureText, type CodeMethod } from "./signIn";
import { SignInView } from "./SignInView";
import { useSignInForm } from "./useSignInForm";
import "./connectionSheet.css";

export type { CodeMethod } from "./signIn";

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
  const { t } = useTranslation(["desktop", "common", "mine"]);
  const closeButton = useRef<HTMLButtonElement>(null);
  const appleOption = useRef<HTMLButtonElement>(null);
  const identityField = useRef<HTMLInputElement>(null);
  const form = useSignInForm(
    open,
    connected,
    { onSendCode, onConnect, onAppleConnect },
    identityField,
  );

  // Signed in, the profile is read on opening and again whenever the window comes back.
  const profile = useServiceRead(["profile"], getUserInfo, { enabled: open && connected });
  const reloadProfile = profile.reload;
  useEffect(() => {
    if (!open || !connected) return undefined;
    const onFocus = () => void reloadProfile();
    window.addEventListener("focus", onFocus);
    return () => window.removeEventListener("focus", onFocus);
  }, [open, connected, reloadProfile]);

  useEffect(() => {
    if (!open) return undefined;
    const timer = window.setTimeout(() => {
      (connected ? closeButton.current : appleOption.current)?.focus();
    }, 100);
    return () => window.clearTimeout(timer);
  }, [open, connected]);

  if (!open) return null;

  const profileError = profile.error
    ? accountFailureText(t, profile.error, "account.signInFailed")
    : null;

  return (
    <Dialog
      open
      onClose={onClose}
      title={t("account.title")}
      kicker={t("account.kicker")}
      layer="connection"
      backdropClassName="modal-backdrop account-connection-backdrop"
      className={connected ? "account-connection-sheet is-account-hub" : "account-connection-sheet"}
      closeRef={closeButton}
    >
      {connected ? (
        <>
          <AccountCenter
            appInfo={appInfo}
            profile={profile.data ?? null}
            profileLoading={profile.loading}
            onProfileChanged={reloadProfile}
            onDisconnect={onDisconnect}
            onDeleteAccount={onDeleteAccount}
            onClose={onClose}
            updateSettings={updateSettings}
          />
          {profileError !== null && (
            <p className="account-connection-error" role="alert">
              {profileError}
            </p>
          )}
        </>
      ) : (
        <SignInView
          form={form}
          identityField={identityField}
          appleOption={appleOption}
          appInfo={appInfo}
          onClose={onClose}
          updateSettings={updateSettings}
        />
      )}
    </Dialog>
  );
}
