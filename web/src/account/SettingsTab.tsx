import { useEffect, useState, type ReactNode } from "react";
import { useTranslation } from "react-i18next";
import { bindAppleAccount, getCheckUserBind, isSignedOutFailure } from "../api";
import { Icon, useServiceMutation, useServiceRead } from "../ui";
import { useAccountCentre, useUnsaved } from "./accountCentreState";
import { appleBindFailureText } from "./appleBinding";
import { DeletionBlock } from "./DeletionBlock";
import { LanguageRow } from "./LanguageRow";
import { LegalLinks } from "./LegalLinks";
import { ProfileCard } from "./ProfileCard";

/** Updates, profile, Apple binding, language, legal documents, sign-out and deletion. */
export function SettingsTab({ updateSettings }: { updateSettings?: ReactNode }) {
  const { t } = useTranslation(["desktop", "common", "mine"]);
  const centre = useAccountCentre();
  const [boundNow, setBoundNow] = useState(false);
  // Said under the Apple card, where the press was, not at the end of the centre.
  const [bindFailure, setBindFailure] = useState<string | null>(null);
  // The binding with the account re-read it leads to; its refusals go to the centre's line.
  const bind = useServiceMutation(
    "apple-bind",
    async () => {
      centre.clearMessages();
      setBindFailure(null);
      return (await bindAppleAccount()) as { status?: unknown } | null;
    },
    { onUnauthorized: (failure) => centre.fail(failure, "") },
  );
  const binding = bind.busy;

  useUnsaved("apple", binding);

  // Read once per sign-in while the tab is shown; a failure goes to the centre's line.
  const bindings = useServiceRead(["apple-binding"], getCheckUserBind, {
    onUnauthorized: (failure) => centre.fail(failure, ""),
  });
  const { fail } = centre;
  useEffect(() => {
    if (bindings.error) fail(bindings.error, t("common:normal.unknownError"));
  }, [bindings.error, fail, t]);
  const appleBound = boundNow || (bindings.data ? bindings.data.apple === true : null);

  const bindApple = async () => {
    if (appleBound || centre.busy) return;
    const outcome = await bind.run();
    if (outcome.status === "failed") {
      if (isSignedOutFailure(outcome.error)) centre.fail(outcome.error, "");
      else setBindFailure(appleBindFailureText(t, outcome.error));
    }
    if (outcome.status !== "done") return;
    if (outcome.value?.status !== 1) {
      setBindFailure(t("common:profile.alreadyBindOther"));
    } else {
      setBoundNow(true);
      centre.setNotice(t("common:profile.bindSuccess"));
    }
  };

  const unknownFailure = (failure: unknown) =>
    centre.fail(failure, t("common:normal.unknownError"));

  const appleStatus =
    appleBound === null
      ? t("common:normal.loading")
      : appleBound
        ? t("common:profile.bind")
        : t("common:profile.notBind");
  return (
    <div className="account-settings">
      {updateSettings}
      <ProfileCard />
      <section className="account-card account-apple-card">
        <div>
          <strong>{t("common:profile.bindApple")}</strong>
          <p>{appleStatus}</p>
        </div>
        <button
          type="button"
          className="secondary-button"
          aria-busy={binding}
          disabled={appleBound !== false || binding || centre.busy}
          onClick={() => void bindApple()}
        >
          {binding ? (
            <span className="loading-spinner" aria-hidden="true" />
          ) : (
            <Icon name={appleBound ? "check" : "lock"} size={15} />
          )}
          Apple
        </button>
      </section>
      {bindFailure && (
        <p className="account-connection-error" role="alert">
          {bindFailure}
        </p>
      )}
      <LanguageRow onFailure={unknownFailure} />
      <section className="account-card legal-card">
        <strong>{t("mine:menu.agreement")}</strong>
        <p>
          {t("account.version", {
            name: centre.appInfo.name,
            version: centre.appInfo.version,
            platform: centre.appInfo.platform,
          })}
        </p>
        <LegalLinks />
      </section>
      <DeletionBlock />
    </div>
  );
}
