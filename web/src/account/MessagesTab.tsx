import { useEffect, useState } from "react";
import { useTranslation } from "react-i18next";
import {
  getNotificationsInbox,
  getNotificationsUnreadCounts,
  patchNotificationsRead,
  postNotificationsReadAll,
} from "../api";
import type { NotificationItem } from "../api/types";
import { useServiceRead } from "../ui";
import { formatDateTime } from "./accountFormat";
import { useAccountCentre } from "./accountCentreState";
import {
  markCategoryRead,
  markOneRead,
  mergeNotifications,
  messageCategories,
  unreadTotal,
  type MessageCategory,
} from "./messages";
import { useNewAnswer, useOnChange } from "./useNewAnswer";

interface InboxQuery {
  category: MessageCategory | null;
  cursor: string | null;
  /** Raised on every visit and every reload of the first page. */
  visit: number;
}

export interface MessagesTabProps {
  /** The tab is shown: every showing reads the first page again. */
  active: boolean;
  onUnread: (total: number) => void;
}

/**
 * The notification inbox. Every read is keyed by its category and page, so choosing another
 * category replaces a read that is still running and its late answer is dropped.
 */
export function MessagesTab({ active, onUnread }: MessagesTabProps) {
  const { t } = useTranslation(["desktop", "common", "mine", "message"]);
  const centre = useAccountCentre();
  const [query, setQuery] = useState<InboxQuery>({
    category: null,
    cursor: null,
    visit: active ? 1 : 0,
  });
  const [items, setItems] = useState<NotificationItem[]>([]);
  const [more, setMore] = useState<{ cursor: string | null; hasMore: boolean }>({
    cursor: null,
    hasMore: false,
  });
  const [unread, setUnread] = useState(0);

  useOnChange(active, (shown) => {
    if (shown) setQuery((q) => ({ category: q.category, cursor: null, visit: q.visit + 1 }));
  });

  const read = useServiceRead(
    ["messages", query.category ?? "", query.cursor ?? "", query.visit],
    async () => {
      centre.setError("");
      const [page, counts] = await Promise.all([
        getNotificationsInbox({ category: query.category ?? undefined, cursor: query.cursor }),
        getNotificationsUnreadCounts(),
      ]);
      return { page, counts, firstPage: query.cursor === null };
    },
    {
      enabled: query.visit > 0,
      onUnauthorized: () => void centre.onDisconnect().catch(() => undefined),
    },
  );

  useEffect(() => {
    if (read.error) centre.fail(read.error, t("message:errorTitle"));
  }, [read.error]); // eslint-disable-line react-hooks/exhaustive-deps

  useNewAnswer(read.data, (answer) => {
    setItems((known) =>
      answer.firstPage ? answer.page.items : mergeNotifications(known, answer.page.items),
    );
    setMore(answer.page.pagination);
    setUnread(unreadTotal(answer.counts));
  });

  useEffect(() => onUnread(unread), [unread, onUnread]);

  const firstPageAgain = () =>
    setQuery((q) => ({ category: q.category, cursor: null, visit: q.visit + 1 }));

  const choose = async (item: NotificationItem) => {
    if (item.isRead) return;
    const next = markOneRead(items, unread, item.uuid);
    setItems(next.items);
    setUnread(next.unread);
    try {
      await patchNotificationsRead(item.uuid);
    } catch (failure) {
      if (!centre.isOpen()) return;
      centre.fail(failure, t("message:errorTitle"));
      firstPageAgain();
    }
  };

  const markAll = () => {
    // The answer may come after another category was chosen: it marks only its own category.
    const category = query.category;
    return centre.write(async () => {
      await postNotificationsReadAll(category ?? undefined);
      if (!centre.isOpen()) return;
      setItems((known) => markCategoryRead(known, category));
      const counts = await getNotificationsUnreadCounts();
      if (centre.isOpen()) setUnread(unreadTotal(counts));
    }, t("message:errorTitle"));
  };

  const categoryLabel = (category: string) =>
    (messageCategories as readonly string[]).includes(category)
      ? t(`message:categories.${category}`)
      : category;

  return (
    <section className="account-messages">
      <header className="account-tab-header">
        <div>
          <p className="section-kicker">{t("message:subtitle", { count: unread })}</p>
          <h3>{t("message:title")}</h3>
        </div>
        <button
          type="button"
          className="secondary-button"
          disabled={centre.busy || unread === 0}
          onClick={() => void markAll()}
        >
          {t("message:markAllRead")}
        </button>
      </header>
      <div className="account-message-filters" role="group" aria-label={t("message:title")}>
        {[null, ...messageCategories].map((category) => (
          <button
            key={category ?? "all"}
            type="button"
            className={query.category === category ? "chip is-small is-active" : "chip is-small"}
            aria-pressed={query.category === category}
            onClick={() => {
              if (query.category === category) return;
              setItems([]);
              setMore({ cursor: null, hasMore: false });
              setQuery((q) => ({ category, cursor: null, visit: q.visit }));
            }}
          >
            {category ? t(`message:categories.${category}`) : t("message:categories.all")}
          </button>
        ))}
      </div>
      {items.length === 0 ? (
        read.loading ? (
          <p className="account-empty">{t("common:normal.loading")}</p>
        ) : (
          <div className="account-empty">
            <strong>{t("message:emptyTitle")}</strong>
            <p>{t("message:emptyHint")}</p>
          </div>
        )
      ) : (
        <ul className="account-message-list">
          {items.map((item) => (
            <li key={item.uuid}>
              <button
                type="button"
                className={item.isRead ? "account-message-item" : "account-message-item is-unread"}
                onClick={() => void choose(item)}
              >
                <span className="account-message-dot" aria-hidden="true" />
                <strong>{item.title}</strong>
                <span className="account-message-content">{item.content}</span>
                <small>
                  {formatDateTime(item.createdAt)} · {categoryLabel(item.category)}
                </small>
              </button>
            </li>
          ))}
        </ul>
      )}
      {more.hasMore && (
        <button
          type="button"
          className="secondary-button account-more"
          disabled={read.loading}
          onClick={() => setQuery((q) => ({ ...q, cursor: more.cursor }))}
        >
          {t("mine:pointsHistory.loadingMore")}
        </button>
      )}
    </section>
  );
}
