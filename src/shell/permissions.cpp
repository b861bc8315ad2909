/*
 * Decides which window-shell commands the page may call and which addresses it may have opened.
 * Both answers come from constant tables, so nothing is loaded or changed at run time and the
 * functions can be called in any order. route_command asks permission_granted before it runs a
 * "plugin:" command, and open_url asks opener_scope_allows as a second step, because a granted
 * opener command says nothing yet about the address it carries.
 */
#include "shell/permissions.h"

#include <algorithm>
#include <array>

namespace sorvanta {
namespace {

// The size is written out and must match the entries: a surplus entry fails to compile, while a
// missing one leaves an empty string_view at the end, and the empty command would then count as
// granted. An entry only lets a command past the permission check; run_shell_command still rejects
// a granted name it has no branch for, such as "plugin:tray|new".
constexpr std::array<std::string_view, 95> kGranted = {
    // app
    "plugin:app|version",
    "plugin:app|name",
    "plugin:app|shell_version",
    "plugin:app|identifier",
    "plugin:app|bundle_type",
    "plugin:app|register_listener",
    "plugin:app|remove_listener",
    "plugin:app|supports_multiple_windows",
    // event
    "plugin:event|emit",
    "plugin:event|emit_to",
    "plugin:event|listen",
    "plugin:event|unlisten",
    // image
    "plugin:image|new",
    "plugin:image|from_bytes",
    "plugin:image|from_path",
    "plugin:image|rgba",
    "plugin:image|size",
    // menu
    "plugin:menu|new",
    "plugin:menu|append",
    "plugin:menu|prepend",
    "plugin:menu|insert",
    "plugin:menu|remove",
    "plugin:menu|remove_at",
    "plugin:menu|items",
    "plugin:menu|get",
    "plugin:menu|popup",
    "plugin:menu|create_default",
    "plugin:menu|set_as_app_menu",
    "plugin:menu|set_as_window_menu",
    "plugin:menu|text",
    "plugin:menu|set_text",
    "plugin:menu|is_enabled",
    "plugin:menu|set_enabled",
    "plugin:menu|set_accelerator",
    "plugin:menu|set_as_windows_menu_for_nsapp",
    "plugin:menu|set_as_help_menu_for_nsapp",
    "plugin:menu|is_checked",
    "plugin:menu|set_checked",
    "plugin:menu|set_icon",
    // path
    "plugin:path|resolve_directory",
    "plugin:path|resolve",
    "plugin:path|normalize",
    "plugin:path|join",
    "plugin:path|dirname",
    "plugin:path|extname",
    "plugin:path|basename",
    "plugin:path|is_absolute",
    // resources
    "plugin:resources|close",
    // tray
    "plugin:tray|new",
    "plugin:tray|get_by_id",
    "plugin:tray|remove_by_id",
    "plugin:tray|set_icon",
    "plugin:tray|set_menu",
    "plugin:tray|set_tooltip",
    "plugin:tray|set_title",
    "plugin:tray|set_visible",
    "plugin:tray|set_temp_dir_path",
    "plugin:tray|set_icon_as_template",
    "plugin:tray|set_icon_with_as_template",
    "plugin:tray|set_show_menu_on_left_click",
    // webview
    "plugin:webview|get_all_webviews",
    "plugin:webview|webview_position",
    "plugin:webview|webview_size",
    "plugin:webview|internal_toggle_devtools",
    // window: queries, then the two actions of the page's drag region
    "plugin:window|get_all_windows",
    "plugin:window|scale_factor",
    "plugin:window|inner_position",
    "plugin:window|outer_position",
    "plugin:window|inner_size",
    "plugin:window|outer_size",
    "plugin:window|is_fullscreen",
    "plugin:window|is_minimized",
    "plugin:window|is_maximized",
    "plugin:window|is_focused",
    "plugin:window|is_decorated",
    "plugin:window|is_resizable",
    "plugin:window|is_maximizable",
    "plugin:window|is_minimizable",
    "plugin:window|is_closable",
    "plugin:window|is_visible",
    "plugin:window|is_enabled",
    "plugin:window|title",
    "plugin:window|current_monitor",
    "plugin:window|primary_monitor",
    "plugin:window|monitor_from_point",
    "plugin:window|available_monitors",
    "plugin:window|cursor_position",
    "plugin:window|theme",
    "plugin:window|is_always_on_top",
    "plugin:window|activity_name",
    "plugin:window|scene_identifier",
    "plugin:window|internal_toggle_maximize",
    "plugin:window|start_dragging",
    // opener
    "plugin:opener|open_url",
    "plugin:opener|reveal_item_in_dir",
};

// Each prefix includes its separator, so "https" alone or "https:example" does not match.
constexpr std::array<std::string_view, 4> kOpenerScope = {"mailto:", "tel:", "http://", "https://"};

}  // namespace

// The span points at static storage, so it stays valid for the whole run.
std::span<const std::string_view> granted_shell_commands() { return kGranted; }

bool permission_granted(std::string_view command) {
  // A linear search in table order. The whole string has to match, so "plugin:app|names" is
  // refused although "plugin:app|name" is listed.
  return std::find(kGranted.begin(), kGranted.end(), command) != kGranted.end();
}

bool opener_scope_allows(std::string_view url) {
  return std::any_of(kOpenerScope.begin(), kOpenerScope.end(),
                     [url](std::string_view prefix) { return url.starts_with(prefix); });
}

}  // namespace sorvanta
