import { useState } from "react";
import { useTranslation } from "react-i18next";
import { postAppAccountCancelClose } from "../api";
import { formatDateTime } from "./accountFormat";
import { useAccountCentre, useUnsaved } from "./accountCentreState";
import { cutConfirmation, deleteConfirmToken, isDeletionConfirmed } from "./deletion";

/** A scheduled deletion with its cancel button, then the deletion question or the action row. */
export function DeletionBlock() {
  const { t } = useTranslation(["desktop", "common"]);
  const centre = useAccountCentre();
  const { profile } = centre;
  // The deletion question is open (a view state; the writes run through the centre).
  const [asking, setAsking] = useState(false);
  const [typed, setTyped] = useState("");
  const pending = profile?.app_account_status === "pending_deletion";

  useUnsaved("deletion", typed !== "");

  const schedule = () => {
    if (!isDeletionConfirmed(typed)) {
      centre.setError(t("accountDeletion.invalidConfirmation", { token: deleteConfirmToken }));
      return;
    }
    return centre.write(() => centre.onDeleteAccount(), t("accountDeletion.error"));
  };

  const cancelDeletion = () =>
    centre.write(async () => {
      await postAppAccountCancelClose();
      await centre.onProfileChanged();
      if (centre.isOpen()) centre.setNotice(t("accountDeletion.cancelledNotice"));
    }, t("accountDeletion.error"));

  const signOut = () => centre.write(() => centre.onDisconnect(), t("account.clearFailed"));

  return (
    <>
      {pending && profile?.app_will_delete_at && (
        <section className="account-card deletion-pending">
          <strong>{t("accountDeletion.pendingTitle")}</strong>
          <p>
            {t("accountDeletion.pendingDescription", {
              date: formatDateTime(profile.app_will_delete_at),
            })}
          </p>
          <button
            type="button"
            className="secondary-button"
            disabled={centre.busy}
            onClick={() => void cancelDeletion()}
          >
            {t("accountDeletion.cancelDeletion")}
          </button>
        </section>
      )}
      {asking ? (
        <section className="account-card account-deletion-confirm">
          <h3>{t("accountDeletion.title")}</h3>
          <p>{t("accountDeletion.description")}</p>
          <p>{t("accountDeletion.subscriptionNotice")}</p>
          <label className="account-field" htmlFor="delete-account-confirmation">
            {t("accountDeletion.typeToConfirm", { token: deleteConfirmToken })}
          </label>
          <input
            id="delete-account-confirmation"
            autoComplete="off"
            placeholder={deleteConfirmToken}
            value={typed}
            onChange={(event) => setTyped(cutConfirmation(event.target.value))}
          />
          <div className="account-actions">
            <button
              type="button"
              className="secondary-button"
              onClick={() => {
                setAsking(false);
                setTyped("");
              }}
            >
              {t("accountDeletion.keepAccount")}
            </button>
            <button
              type="button"
              className="danger-button"
              disabled={centre.busy || !isDeletionConfirmed(typed)}
              onClick={() => void schedule()}
            >
              {t("accountDeletion.scheduleAction")}
            </button>
          </div>
        </section>
      ) : (
        <div className="account-actions account-final-row">
          {!pending && (
            <button
              type="button"
              className="account-danger-link"
              onClick={() => {
                setTyped("");
                setAsking(true);
              }}
            >
              {t("accountDeletion.action")}
            </button>
          )}
          <button
            type="button"
            className="secondary-button"
            disabled={centre.busy}
            onClick={() => void signOut()}
          >
            {t("common.disconnect")}
          </button>
          <button type="button" className="primary-button" onClick={centre.onClose}>
            {t("common.done")}
          </button>
        </div>
      )}
    </>
  );
}
