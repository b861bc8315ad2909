#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace sorvanta {

// Which addresses and test hooks a build carries; chosen at configure time.
enum class BuildFlavor { Release, Test, Demo };

// The one window of the program. Fields the window shell would leave at its
// own default (position, maximum size, theme, background, user agent, ...)
// are not listed.
struct WindowConfig {
  std::string label;  // "main"
  bool create = true;
  std::string url;  // the page, relative to the asset origin
  std::string title;
  int width = 0;  // logical pixels
  int height = 0;
  int min_width = 0;
  int min_height = 0;
  bool center = true;
  bool resizable = true;
  bool maximizable = true;
  bool minimizable = true;
  bool closable = true;
  bool fullscreen = false;
  bool maximized = false;
  bool focus = true;
  bool focusable = true;
  bool visible = true;
  bool decorations = true;
  bool shadow = true;
  bool transparent = false;
  bool always_on_top = false;
  bool always_on_bottom = false;
  bool visible_on_all_workspaces = false;
  bool content_protected = false;
  bool skip_taskbar = false;
  bool drag_drop_enabled = true;
  bool incognito = false;
  bool zoom_hotkeys_enabled = false;
  bool browser_extensions_enabled = false;
  bool javascript_disabled = false;
  bool allow_link_preview = true;
  bool general_autofill_enabled = true;
};

// Everything the program knows about itself is compiled in; nothing is read
// from files or the environment at run time.
struct AppConfig {
  BuildFlavor flavor;
  std::string product_name;  // "Sorvanta Studio"
  std::string version;       // semantic version, e.g. "1.0.14"
  std::string identifier;    // "com.veltrop.sorvanta"
  std::string package_name;  // "sorvanta-desktop"
  std::string authors;       // "Veltrop"
  std::string description;
  std::string service_base;                     // https origin, no trailing "/"
  std::string website_origin;                   // product web site, https origin
  std::string update_manifest_url;              // https address of the update manifest
  std::vector<std::string> trusted_file_hosts;  // hosts save_remote_file may fetch from
  // Test and demo builds only: the fake service's CA and the loopback port
  // that every compiled-in host name is mapped to. Empty / 0 in release.
  std::string test_ca_file;
  int loopback_port = 0;
  std::string updater_pubkey;        // minisign public key, base64
  std::string updater_install_mode;  // "passive"

  // The origin the embedded page is served under; only it may call commands.
  std::string asset_origin;  // "sorvanta://localhost"
  WindowConfig window;
  // Attached to every HTML page the asset protocol serves, before the shell's
  // script hashes are added.
  std::string release_csp;
  // Only debug builds carry the policy for a page served by the development
  // server; empty otherwise.
  std::string development_csp;
  std::string development_url;  // "http://localhost:1420/" in debug builds, else empty
  // 32 x 32 RGBA pixels shown where the desktop has no icon of its own.
  std::span<const std::uint8_t> default_window_icon_rgba;
};

// The release content-security policy, with the service's origin as the one
// remote address the page may call.
std::string release_content_security_policy(std::string_view service_base);

// The configuration of this build.
const AppConfig& app_config();

}  // namespace sorvanta
