/*
 * Assembles the full AppConfig, including the window's settings and the content-security policies,
 * from compile-time macros and fixed texts. app_config() builds it on first use and returns the
 * same object from then on. The release policy is derived from the configured service address, so
 * build_config sets that address before it asks for the policy. Debug builds additionally fill in
 * the development policy and address.
 */
#include "core/config.h"

#include <sstream>

#include "core/build_settings.h"
#include "core/default_icon_pixels.h"

namespace sorvanta {
namespace {

BuildFlavor flavor_from_name(std::string_view name) {
  if (name == "test") return BuildFlavor::Test;
  if (name == "demo") return BuildFlavor::Demo;
  // Any name other than the exact lowercase "test" or "demo" selects Release.
  return BuildFlavor::Release;
}

std::vector<std::string> split_hosts(const std::string& list) {
  std::vector<std::string> hosts;
  std::stringstream stream(list);
  std::string host;
  while (std::getline(stream, host, ';')) {
    // Skips the empty pieces that doubled or leading semicolons produce, so ";a;;b" gives a and b.
    if (!host.empty()) hosts.push_back(host);
  }
  return hosts;
}

// "https://host:port/any/path" -> "https://host:port".
std::string_view origin_of(std::string_view address) {
  std::size_t scheme_end = address.find("://");
  if (scheme_end == std::string_view::npos) return address;
  // Starts past the three characters of "://" so that its own slashes are not taken for the path.
  // With "https" the separator is at 5 and the search begins at 8. When no path follows, the
  // result is npos and substr keeps the whole address.
  std::size_t path_start = address.find('/', scheme_end + 3);
  return address.substr(0, path_start);
}

// Sets only what differs from WindowConfig's member defaults; the rest, such as centring and
// resizing, comes from there.
WindowConfig main_window() {
  WindowConfig window;
  window.label = "main";
  window.url = "index.html";
  window.title = "Sorvanta Studio";
  window.width = 1440;
  window.height = 900;
  window.min_width = 1080;
  window.min_height = 680;
  return window;
}

// Differs from the release policy in allowing connections to the local development server over
// http and ws, and 'unsafe-eval' for scripts. It does not name the service's origin.
constexpr std::string_view kDevelopmentCsp =
    "default-src 'self'; connect-src 'self' ipc: http://ipc.localhost http://localhost:1420 "
    "ws://localhost:1420; img-src 'self' asset: data: blob: https:; media-src 'self' asset: "
    "blob: https:; font-src 'self' data:; style-src 'self' 'unsafe-inline'; script-src 'self' "
    "'unsafe-eval'; object-src 'none'; frame-src 'none'; base-uri 'self'; form-action 'none'";

AppConfig build_config() {
  AppConfig config;
  config.flavor = flavor_from_name(SORVANTA_FLAVOR_NAME);
  config.product_name = "Sorvanta Studio";
  config.version = SORVANTA_VERSION;
  config.identifier = "com.veltrop.sorvanta";
  config.package_name = "sorvanta-desktop";
  config.authors = "Veltrop";
  config.description = "Sorvanta Studio for macOS and Windows";
  config.service_base = SORVANTA_SERVICE_BASE;
  config.website_origin = SORVANTA_WEBSITE_ORIGIN;
  config.update_manifest_url = SORVANTA_UPDATE_MANIFEST_URL;
  config.trusted_file_hosts = split_hosts(SORVANTA_TRUSTED_FILE_HOSTS);
  config.test_ca_file = SORVANTA_TEST_CA_FILE;
  config.loopback_port = SORVANTA_LOOPBACK_PORT;
  config.updater_pubkey = SORVANTA_UPDATER_PUBKEY;
  config.updater_install_mode = "passive";
  config.asset_origin = "sorvanta://localhost";
  config.window = main_window();
  // Reads config.service_base, so it has to come after that assignment.
  config.release_csp = release_content_security_policy(config.service_base);
  config.default_window_icon_rgba = default_window_icon_rgba();
#ifdef SORVANTA_DEBUG_BUILD
  config.development_csp = std::string(kDevelopmentCsp);
  config.development_url = "http://localhost:1420/";
#endif
  return config;
}

}  // namespace

std::string release_content_security_policy(std::string_view service_base) {
  std::string policy;
  policy += "default-src 'self'; ";
  policy += "connect-src 'self' ipc: http://ipc.localhost ";
  // Only the origin goes in, so a base with a path still permits the whole host. The space before
  // it and the "; " after it keep it a separate source inside connect-src; without the semicolon,
  // img-src would be read as another source.
  policy += origin_of(service_base);
  policy += "; ";
  policy += "img-src 'self' asset: data: blob: https:; ";
  policy += "media-src 'self' asset: blob: https:; ";
  policy += "font-src 'self' data:; ";
  policy += "style-src 'self' 'unsafe-inline'; ";
  policy += "script-src 'self'; ";
  policy += "object-src 'none'; ";
  policy += "frame-src 'none'; ";
  policy += "base-uri 'self'; ";
  policy += "form-action 'none'";
  return policy;
}

const AppConfig& app_config() {
  // Never destroyed: command threads may still read it while the process exits.
  static const AppConfig* const config = new AppConfig(build_config());
  return *config;
}

}  // namespace sorvanta
