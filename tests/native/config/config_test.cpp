#include "core/config.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "shell/permissions.h"

namespace sorvanta {
namespace {

TEST(Config, ReleasePolicyNamesTheServiceOrigin) {
  const std::string policy = release_content_security_policy("https://apis.sorvanta.com");
  EXPECT_EQ(policy,
            "default-src 'self'; connect-src 'self' ipc: http://ipc.localhost "
            "https://apis.sorvanta.com; img-src 'self' asset: data: blob: https:; media-src "
            "'self' asset: blob: https:; font-src 'self' data:; style-src 'self' "
            "'unsafe-inline'; script-src 'self'; object-src 'none'; frame-src 'none'; base-uri "
            "'self'; form-action 'none'");
  EXPECT_EQ(policy.size(), 320u);
  // Only the origin of the base address is granted.
  EXPECT_EQ(release_content_security_policy("https://api.sorvanta.test/v1"),
            release_content_security_policy("https://api.sorvanta.test"));
}

TEST(Config, ThisBuildGrantsItsOwnServiceOrigin) {
  const AppConfig& config = app_config();
  EXPECT_NE(config.release_csp.find("http://ipc.localhost " + config.service_base + ";"),
            std::string::npos)
      << config.release_csp;
}

TEST(Config, IdentityAndWindow) {
  const AppConfig& config = app_config();
  EXPECT_EQ(config.product_name, "Sorvanta Studio");
  EXPECT_EQ(config.version, "1.0.14");
  EXPECT_EQ(config.identifier, "com.veltrop.sorvanta");
  EXPECT_EQ(config.package_name, "sorvanta-desktop");
  EXPECT_EQ(config.authors, "Veltrop");
  EXPECT_EQ(config.description, "Sorvanta Studio for macOS and Windows");
  EXPECT_EQ(config.asset_origin, "sorvanta://localhost");
  EXPECT_EQ(config.updater_install_mode, "passive");
  const WindowConfig& w = config.window;
  EXPECT_EQ(w.label, "main");
  EXPECT_EQ(w.url, "index.html");
  EXPECT_EQ(w.title, "Sorvanta Studio");
  EXPECT_EQ(std::make_pair(w.width, w.height), std::make_pair(1440, 900));
  EXPECT_EQ(std::make_pair(w.min_width, w.min_height), std::make_pair(1080, 680));
  EXPECT_TRUE(w.create && w.center && w.resizable && w.maximizable && w.minimizable && w.closable &&
              w.focus && w.visible && w.decorations && w.drag_drop_enabled);
  EXPECT_EQ(config.default_window_icon_rgba.size(), 4096u);
  EXPECT_FALSE(w.fullscreen || w.maximized || w.transparent || w.always_on_top || w.skip_taskbar ||
               w.zoom_hotkeys_enabled || w.incognito);
}

TEST(Config, DevelopmentPolicyOnlyInDebugBuilds) {
  const AppConfig& config = app_config();
#ifdef SORVANTA_DEBUG_BUILD
  EXPECT_EQ(config.development_csp.size(), 350u);
  EXPECT_EQ(config.development_url, "http://localhost:1420/");
#else
  EXPECT_TRUE(config.development_csp.empty());
  EXPECT_TRUE(config.development_url.empty());
#endif
}

TEST(Permissions, TableHoldsNinetyFiveDistinctCommands) {
  auto granted = granted_shell_commands();
  std::set<std::string_view> distinct(granted.begin(), granted.end());
  EXPECT_EQ(granted.size(), 95u);
  EXPECT_EQ(distinct.size(), 95u);
  for (std::string_view command : granted) {
    EXPECT_TRUE(command.starts_with("plugin:")) << command;
    EXPECT_NE(command.find('|'), std::string_view::npos) << command;
  }
}

struct Grant {
  const char* command;
  bool granted;
};

TEST(Permissions, GrantsExactNamesOnly) {
  const Grant cases[] = {
      {"plugin:window|start_dragging", true},
      {"plugin:window|internal_toggle_maximize", true},
      {"plugin:opener|open_url", true},
      {"plugin:opener|reveal_item_in_dir", true},
      {"plugin:app|version", true},
      {"plugin:menu|set_as_help_menu_for_nsapp", true},
      {"plugin:window|close", false},
      {"plugin:window|set_size", false},
      {"plugin:window|minimize", false},
      {"plugin:window|destroy", false},
      {"plugin:Window|start_dragging", false},
      {"plugin:window|start_dragging ", false},
      {"window|start_dragging", false},
      {"plugin:opener|open_path", false},
      {"", false},
  };
  for (const Grant& c : cases) EXPECT_EQ(permission_granted(c.command), c.granted) << c.command;
}

TEST(Permissions, OpenerScope) {
  const Grant cases[] = {
      {"https://sorvanta.test/pricing", true},
      {"http://example.test/", true},
      {"mailto:help@sorvanta.test", true},
      {"tel:+4930123456", true},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"blob:sorvanta://localhost/1", false},
      {"data:text/html,hi", false},
      {"ftp://example.test/", false},
      {"sorvanta://localhost/index.html", false},
      {"https:/example.test", false},
      {" https://example.test", false},
      {"", false},
  };
  for (const Grant& c : cases) EXPECT_EQ(opener_scope_allows(c.command), c.granted) << c.command;
}

}  // namespace
}  // namespace sorvanta
