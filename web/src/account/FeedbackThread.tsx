import { useEffect, useLayoutEffect, useRef, useState } from "react";
import { createPortal } from "react-dom";
import { useTranslation } from "react-i18next";
import { getFeedbackMessages, postFeedbackMessages } from "../api";
import type { FeedbackItem, FeedbackMessage } from "../api/types";
import { Dialog, useServiceMutation, useServiceRead } from "../ui";
import { formatDateTime, mergeById } from "./accountFormat";
import { useAccountCentre, useUnsaved } from "./accountCentreState";
import { addImage, feedbackStatusName, maxReplyImages } from "./feedback";
import { ImageStrip, pickScreenshot, type UploadedImage } from "./FeedbackForm";
import { Screenshots } from "./Screenshots";
import { useNewAnswer, useOnChange } from "./useNewAnswer";

export interface FeedbackThreadProps {
  ticket: FeedbackItem | null;
  onClose: () => void;
  /** A reply was sent: a resolved ticket is being processed again. */
  onReplied: (ticketId: number) => void;
}

/**
 * One ticket's conversation with support. Reads are keyed by the ticket, so the messages of a
 * ticket opened before never show in another one's thread.
 */
export function FeedbackThread({ ticket, onClose, onReplied }: FeedbackThreadProps) {
  const { t } = useTranslation(["desktop", "common", "feedback", "drama"]);
  const centre = useAccountCentre();
  const [cursor, setCursor] = useState(0);
  const [messages, setMessages] = useState<FeedbackMessage[]>([]);
  const [more, setMore] = useState({ lastId: 0, hasMore: false });
  const [reply, setReply] = useState("");
  const [images, setImages] = useState<UploadedImage[]>([]);
  // One image at a time, refused at once: a second press while one uploads sends nothing.
  const upload = useServiceMutation("feedback-reply-image", (work: () => Promise<void>) => work());
  const uploading = upload.busy;
  const ticketId = ticket?.id ?? null;
  // Each opening of a ticket counts: a late answer for an earlier opening (another ticket, or the
  // same one closed and opened again) never touches what this one shows or holds.
  const [opening, setOpening] = useState(0);
  const shownOpening = useRef(opening);
  useLayoutEffect(() => {
    shownOpening.current = opening;
  }, [opening]);
  const stillShown = (asked: number) => centre.isOpen() && shownOpening.current === asked;

  useOnChange(ticketId, () => {
    setOpening((count) => count + 1);
    setCursor(0);
    setMessages([]);
    setMore({ lastId: 0, hasMore: false });
    setReply("");
    setImages([]);
  });

  const unsaved = reply !== "" || images.length > 0 || uploading;
  useUnsaved("thread", unsaved);

  const read = useServiceRead(
    ticketId === null ? null : ["feedback-thread", ticketId, cursor],
    async () => {
      centre.setError("");
      const page = await getFeedbackMessages(ticketId as number, cursor);
      return { ticketId, cursor, page };
    },
    { onUnauthorized: () => void centre.onDisconnect().catch(() => undefined) },
  );

  useEffect(() => {
    if (read.error) centre.fail(read.error, t("feedback:replyFailed"));
  }, [read.error]); // eslint-disable-line react-hooks/exhaustive-deps

  useNewAnswer(read.data, (answer) => {
    if (answer.ticketId !== ticketId) return;
    setMessages((known) =>
      answer.cursor === 0 ? answer.page.items : mergeById(known, answer.page.items, (m) => m.id),
    );
    const lastId = Number(answer.page.pagination.lastId);
    setMore({
      lastId: Number.isFinite(lastId) ? lastId : 0,
      hasMore: answer.page.pagination.hasMore,
    });
  });

  const addImageToReply = async () => {
    if (uploading || images.length >= maxReplyImages) return;
    centre.setError("");
    const asked = opening;
    await upload.run(async () => {
      try {
        const shot = await pickScreenshot();
        if (shot && stillShown(asked)) setImages((list) => addImage(list, shot, maxReplyImages));
      } catch (failure) {
        centre.fail(failure, t("common:profile.errorSelectingImage"));
      }
    });
  };

  const send = () => {
    if (ticketId === null || (!reply.trim() && images.length === 0)) {
      centre.setError(t("feedback:replyRequired"));
      return;
    }
    const asked = opening;
    return centre.write(async () => {
      centre.clearMessages();
      const sent = (await postFeedbackMessages(ticketId, {
        content: reply,
        imageUrls: images.map((image) => image.url),
      })) as FeedbackMessage;
      if (!centre.isOpen()) return;
      onReplied(ticketId);
      centre.setNotice(t("feedback:replySuccess"));
      if (!stillShown(asked)) return;
      if (sent && typeof sent === "object")
        setMessages((known) => mergeById(known, [sent], (m) => m.id));
      setReply("");
      setImages([]);
    }, t("feedback:replyFailed"));
  };

  const me = centre.profile?.nick_name || t("common:application.profile");
  // Drawn at the top of the page: inside the sheet it would be laid out within the sheet.
  return createPortal(
    <Dialog
      open={ticket !== null}
      onClose={onClose}
      layer="feedback"
      className="modal-dialog account-feedback-thread"
      kicker={t("feedback:feedbackDetail")}
      title={ticket?.title ?? ""}
      description={
        ticket
          ? `${formatDateTime(ticket.createdAt)} · ${t(`feedback:status.${feedbackStatusName(ticket.status)}`)}`
          : undefined
      }
    >
      {ticket && (
        <div className="account-thread-messages">
          <article className="account-thread-bubble is-user">
            <strong>{me}</strong>
            <p>{ticket.description}</p>
            <Screenshots urls={ticket.screenshotUrls} />
          </article>
          {messages.map((message) => (
            <article key={message.id} className={`account-thread-bubble is-${message.senderType}`}>
              <strong>
                {message.senderType === "admin"
                  ? message.senderName || t("feedback:adminReply")
                  : message.senderName || me}
              </strong>
              {message.content && <p>{message.content}</p>}
              <Screenshots urls={message.imageUrls} />
              <small>{formatDateTime(message.createdAt)}</small>
            </article>
          ))}
          {read.loading && <p className="account-empty">{t("common:normal.loading")}</p>}
          {more.hasMore && !read.loading && (
            <button
              type="button"
              className="secondary-button account-more"
              onClick={() => setCursor(more.lastId)}
            >
              {t("mine:pointsHistory.loadingMore")}
            </button>
          )}
        </div>
      )}
      {centre.error && (
        <p className="account-connection-error" role="alert">
          {centre.error}
        </p>
      )}
      <form
        className="account-thread-composer"
        onSubmit={(event) => {
          event.preventDefault();
          void send();
        }}
      >
        <ImageStrip
          images={images}
          limit={maxReplyImages}
          disabled={centre.busy || uploading}
          addLabel={t("feedback:uploadImages")}
          onAdd={() => void addImageToReply()}
          onRemove={(index) => setImages((list) => list.filter((_, i) => i !== index))}
        />
        <textarea
          value={reply}
          maxLength={5000}
          rows={3}
          aria-label={t("feedback:adminReplyPlaceholder")}
          placeholder={t("feedback:adminReplyPlaceholder")}
          onChange={(event) => setReply(event.target.value)}
        />
        <button
          type="submit"
          className="primary-button"
          disabled={centre.busy || (!reply.trim() && images.length === 0)}
        >
          {t("feedback:submitReply")}
        </button>
      </form>
    </Dialog>,
    document.body,
  );
}
