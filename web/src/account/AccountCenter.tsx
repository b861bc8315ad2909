import { useState, type ReactNode } from "react";
import { useTranslation } from "react-i18next";
import { Icon, moveByArrows, useRestartBlocker, type IconName } from "../ui";
import { AccountSummary } from "./AccountSummary";
import {
  AccountCentreContext,
  useAccountCentreState,
  type AccountCentreProps,
} from "./accountCentreState";
import { ActivityTab } from "./ActivityTab";
import { HelpTab } from "./HelpTab";
import { InviteTab } from "./InviteTab";
import { unreadBadge } from "./messages";
import { MessagesTab } from "./MessagesTab";
import { SettingsTab } from "./SettingsTab";
import { StorePanel } from "./StorePanel";
// In this order: later sheets refine the shared looks set by earlier ones.
import "./styles/summary.css";
import "./styles/tabs.css";
import "./styles/cardsAndFields.css";
import "./styles/contactAndNotices.css";
import "./styles/lists.css";
import "./styles/inviteAndFeedback.css";
import "./styles/feedbackThread.css";
import "./styles/store.css";

export type AccountTab = "membership" | "activity" | "messages" | "invite" | "help" | "settings";

export const accountTabs: readonly { id: AccountTab; icon: IconName; label: string }[] = [
  { id: "membership", icon: "spark", label: "store.title" },
  { id: "activity", icon: "receipt", label: "mine:ledger.title" },
  { id: "messages", icon: "bell", label: "message:title" },
  { id: "invite", icon: "gift", label: "mine:referral.title" },
  { id: "help", icon: "help", label: "mine:menu.feedback" },
  { id: "settings", icon: "settings", label: "mine:menu.settings" },
];

export interface AccountCenterProps extends AccountCentreProps {
  /** The updater's settings block, shown first in the settings tab. */
  updateSettings?: ReactNode;
}

/** The signed-in account: summary, six tabs and one notice and error line. */
export function AccountCenter({ updateSettings, ...props }: AccountCenterProps) {
  const { t } = useTranslation(["desktop", "common", "mine", "message", "feedback", "academy"]);
  const { centre, notice, error, unsaved } = useAccountCentreState(props);
  const [tab, setTab] = useState<AccountTab>("membership");
  const [visited, setVisited] = useState<ReadonlySet<AccountTab>>(new Set(["membership"]));
  const [unread, setUnread] = useState(0);

  useRestartBlocker(centre.busy || unsaved);

  const choose = (next: AccountTab) => {
    centre.clearMessages();
    setTab(next);
    setVisited((seen) => (seen.has(next) ? seen : new Set(seen).add(next)));
  };

  const panel = (id: AccountTab, content: ReactNode) =>
    visited.has(id) ? (
      <div
        className="account-tab-panel"
        role="tabpanel"
        id={`account-panel-${id}`}
        aria-labelledby={`account-tab-${id}`}
        hidden={tab !== id}
        key={id}
      >
        {content}
      </div>
    ) : null;

  const badge = unreadBadge(unread);
  return (
    <AccountCentreContext value={centre}>
      <div className="account-center">
        <AccountSummary />
        <div
          className="account-tabs"
          role="tablist"
          aria-label={t("account.title")}
          onKeyDown={moveByArrows}
        >
          {accountTabs.map((entry) => (
            <button
              key={entry.id}
              type="button"
              role="tab"
              id={`account-tab-${entry.id}`}
              aria-selected={tab === entry.id}
              aria-controls={visited.has(entry.id) ? `account-panel-${entry.id}` : undefined}
              tabIndex={tab === entry.id ? 0 : -1}
              className={tab === entry.id ? "account-tab is-active" : "account-tab"}
              onClick={() => choose(entry.id)}
            >
              <Icon name={entry.icon} size={16} />
              <span>{t(entry.label)}</span>
              {entry.id === "messages" && badge && (
                <span className="account-tab-badge">{badge}</span>
              )}
            </button>
          ))}
        </div>
        {panel(
          "membership",
          <StorePanel
            appInfo={props.appInfo}
            memberLevel={props.profile?.member_level}
            onAccountChanged={props.onProfileChanged}
            onAuthenticationRequired={props.onDisconnect}
          />,
        )}
        {panel("activity", <ActivityTab />)}
        {panel("messages", <MessagesTab active={tab === "messages"} onUnread={setUnread} />)}
        {panel("invite", <InviteTab />)}
        {panel("help", <HelpTab />)}
        {panel("settings", <SettingsTab updateSettings={updateSettings} />)}
        {notice && (
          <p className="account-notice" role="status">
            <Icon name="check" size={15} />
            {notice}
          </p>
        )}
        {error && (
          <p className="account-connection-error" role="alert">
            {error}
          </p>
        )}
      </div>
    </AccountCentreContext>
  );
}
