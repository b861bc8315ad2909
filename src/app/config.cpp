/*
 * Assembles the program's AppConfig from compile-time macros and fixed texts. The first call of
 * app_config() runs build_config, which uses two small parsers for the flavor name and the host
 * list; later calls return the same constant object.
 */
#include "app/config.h"

#include <sstream>
#include <string_view>

#include "app/build_settings.h"

namespace sorvanta {
namespace {

BuildFlavor flavor_from_name(std::string_view name) {
  if (name == "test") return BuildFlavor::Test;
  if (name == "demo") return BuildFlavor::Demo;
  // The match is exact and case-sensitive, so "Test" or an empty name also ends up as Release.
  return BuildFlavor::Release;
}

std::vector<std::string> split_hosts(const std::string& list) {
  std::vector<std::string> hosts;
  std::stringstream stream(list);
  std::string host;
  // Empty pieces are dropped: "a;;b;" gives a and b, and an empty list gives no hosts.
  while (std::getline(stream, host, ';')) {
    if (!host.empty()) hosts.push_back(host);
  }
  return hosts;
}

AppConfig build_config() {
  AppConfig config;
  config.flavor = flavor_from_name(SORVANTA_FLAVOR_NAME);
  config.product_name = "Sorvanta Studio";
  config.version = SORVANTA_VERSION;
  config.identifier = "com.veltrop.sorvanta";
  config.package_name = "sorvanta-desktop";
  config.description = "Sorvanta Studio for macOS and Windows";
  config.service_base = SORVANTA_SERVICE_BASE;
  config.website_origin = SORVANTA_WEBSITE_ORIGIN;
  config.update_manifest_url = SORVANTA_UPDATE_MANIFEST_URL;
  config.trusted_file_hosts = split_hosts(SORVANTA_TRUSTED_FILE_HOSTS);
  config.test_ca_file = SORVANTA_TEST_CA_FILE;
  config.loopback_port = SORVANTA_LOOPBACK_PORT;
  config.updater_pubkey = SORVANTA_UPDATER_PUBKEY;
  return config;
}

}  // namespace

const AppConfig& app_config() {
  static const AppConfig config = build_config();
  return config;
}

}  // namespace sorvanta
