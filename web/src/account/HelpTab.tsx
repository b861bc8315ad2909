import { useEffect, useState } from "react";
import { useTranslation } from "react-i18next";
import { deleteFeedback, getFeedback, postFeedback } from "../api";
import type { FeedbackItem, FeedbackType } from "../api/types";
import { formatDateTime } from "./accountFormat";
import { useAccountCentre } from "./accountCentreState";
import { feedbackStatusName, feedbackStatusNumber, reopenedAfterReply } from "./feedback";
import { FeedbackForm, useFeedbackDraft } from "./FeedbackForm";
import { FeedbackThread } from "./FeedbackThread";
import { Screenshots } from "./Screenshots";
import { Icon, useServiceRead } from "../ui";
import { useNewAnswer } from "./useNewAnswer";

/** Feedback tickets: the form for a new one, the list, and each ticket's reply thread. */
export function HelpTab() {
  const { t } = useTranslation(["desktop", "common", "feedback", "drama"]);
  const centre = useAccountCentre();
  const draft = useFeedbackDraft(centre.profile?.email ?? "");
  const [tickets, setTickets] = useState<FeedbackItem[]>([]);
  const [confirming, setConfirming] = useState<number | null>(null);
  const [open, setOpen] = useState<FeedbackItem | null>(null);

  // The first page, once per opening of the account centre.
  const read = useServiceRead(
    ["feedback-tickets"],
    () => {
      centre.setError("");
      return getFeedback();
    },
    { onUnauthorized: () => void centre.onDisconnect().catch(() => undefined) },
  );
  useNewAnswer(read.data, (page) => setTickets(page.items));
  useEffect(() => {
    if (read.error) centre.fail(read.error, t("feedback:submitFailed"));
  }, [read.error]); // eslint-disable-line react-hooks/exhaustive-deps
  const loading = read.loading;

  const submit = () => {
    const problem = draft.problem();
    if (problem) {
      centre.setError(t(problem));
      return;
    }
    return centre.write(async () => {
      centre.setError("");
      const fields = draft.fields();
      const ticket = await postFeedback({
        ...fields,
        appVersion: centre.appInfo.version,
        osVersion: navigator.userAgent,
      });
      if (!centre.isOpen()) return;
      setTickets((list) => [ticket, ...list.filter((item) => item.id !== ticket.id)]);
      draft.submitted(fields.type as FeedbackType);
      centre.setNotice(t("feedback:submitSuccess"));
    }, t("feedback:submitFailed"));
  };

  const remove = (id: number) =>
    centre.write(async () => {
      await deleteFeedback(id);
      if (!centre.isOpen()) return;
      setTickets((list) => list.filter((item) => item.id !== id));
      setConfirming(null);
      centre.setNotice(t("feedback:deleteSuccess"));
    }, t("feedback:deleteFailed"));

  const replied = (id: number) => {
    setTickets((list) => list.map((item) => (item.id === id ? reopenedAfterReply(item) : item)));
    setOpen((ticket) => (ticket && ticket.id === id ? reopenedAfterReply(ticket) : ticket));
  };

  return (
    <section className="account-help">
      <FeedbackForm draft={draft} onSubmit={() => void submit()} />
      {tickets.length === 0 && !loading ? (
        <div className="account-empty">
          <strong>{t("feedback:noFeedback")}</strong>
          <p>{t("feedback:noFeedbackTip")}</p>
        </div>
      ) : (
        <ul className="account-feedback-list">
          {tickets.map((ticket) => {
            const status = feedbackStatusNumber(ticket.status);
            return (
              <li key={ticket.id} className="account-feedback-ticket">
                <span className={`account-feedback-state account-state-${status}`}>
                  <Icon name={status >= 2 ? "check" : "help"} size={15} />
                </span>
                <div className="account-feedback-body">
                  <strong>{ticket.title}</strong>
                  <p>{ticket.description}</p>
                  <Screenshots urls={ticket.screenshotUrls} />
                  {ticket.adminReply && <blockquote>{ticket.adminReply}</blockquote>}
                  <small>
                    {formatDateTime(ticket.createdAt)} ·{" "}
                    {t(`feedback:status.${feedbackStatusName(ticket.status)}`)}
                  </small>
                </div>
                <div className="account-feedback-actions">
                  <button
                    type="button"
                    className="secondary-button"
                    onClick={() => setOpen(ticket)}
                  >
                    {t("feedback:feedbackDetail")}
                  </button>
                  {status === 0 &&
                    (confirming === ticket.id ? (
                      <>
                        <button
                          type="button"
                          className="secondary-button"
                          disabled={centre.busy}
                          onClick={() => setConfirming(null)}
                        >
                          {t("drama:common.cancel")}
                        </button>
                        <button
                          type="button"
                          className="danger-button"
                          disabled={centre.busy}
                          onClick={() => void remove(ticket.id)}
                        >
                          {t("drama:common.delete")}
                        </button>
                      </>
                    ) : (
                      <button
                        type="button"
                        className="secondary-button"
                        disabled={centre.busy}
                        onClick={() => setConfirming(ticket.id)}
                      >
                        {t("drama:common.delete")}
                      </button>
                    ))}
                </div>
              </li>
            );
          })}
        </ul>
      )}
      <FeedbackThread ticket={open} onClose={() => setOpen(null)} onReplied={replied} />
    </section>
  );
}
