import { Fragment, type ReactNode } from "react";
import { useTranslation } from "react-i18next";
import { Icon } from "../ui/Icon";
import { shortcutLabel } from "../ui/platform";
import { viewRows } from "./views";
import type { WorkspaceView } from "./workspace";

export interface SidebarProps {
  activeView: WorkspaceView;
  connected?: boolean;
  onChangeView: (view: WorkspaceView) => void;
  onNewProject: () => void;
  onOpenCommands: () => void;
  onOpenAccount: () => void;
  /** The updater's sidebar entry, placed between the commands and the account button. */
  updateEntry?: ReactNode;
}

export function Sidebar({
  activeView,
  connected = false,
  onChangeView,
  onNewProject,
  onOpenCommands,
  onOpenAccount,
  updateEntry,
}: SidebarProps) {
  const { t } = useTranslation();
  const create = t("drama:home.creationEyebrow");
  const commands = t("nav.commands");
  const account = t("nav.account");
  return (
    <aside className="sidebar" aria-label={t("landmarks.sidebar")}>
      <div className="traffic-spacer" data-window-drag-region="" />
      <div className="brand-lockup">
        <img className="brand-mark" src="/brand-mark.png" alt="Sorvanta Studio" />
      </div>
      <button
        type="button"
        className="rail-create"
        title={create}
        aria-label={create}
        onClick={onNewProject}
      >
        <Icon name="plus" size={20} />
      </button>
      <nav className="rail-navigation" aria-label={t("palette.navigate")}>
        {viewRows.map((row) => {
          const label = t(row.sidebar.label);
          const active = row.id === activeView;
          return (
            <Fragment key={row.id}>
              {row.sidebar.startsGroup && <hr className="rail-divider" />}
              <button
                type="button"
                className={active ? "rail-item is-active" : "rail-item"}
                aria-current={active ? "page" : undefined}
                title={label}
                aria-label={label}
                onClick={() => onChangeView(row.id)}
              >
                <Icon name={row.sidebar.icon} size={19} />
                <span>{label}</span>
              </button>
            </Fragment>
          );
        })}
      </nav>
      <div className="rail-bottom">
        <button
          type="button"
          className="rail-item"
          title={`${commands} (${shortcutLabel("K")})`}
          onClick={onOpenCommands}
        >
          <Icon name="command" size={18} />
          <span>{commands}</span>
        </button>
        {updateEntry}
        <button
          type="button"
          className={connected ? "avatar-button is-connected" : "avatar-button"}
          title={account}
          aria-label={account}
          onClick={onOpenAccount}
        >
          S
          <span className="avatar-presence" />
        </button>
      </div>
    </aside>
  );
}
