#pragma once

#include <string>
#include <vector>

namespace sorvanta {

// Which addresses and test hooks a build carries; chosen at configure time.
enum class BuildFlavor { Release, Test, Demo };

// Everything the program knows about itself is compiled in; nothing is read
// from files or the environment at run time.
struct AppConfig {
  BuildFlavor flavor;
  std::string product_name;        // "Sorvanta Studio"
  std::string version;             // semantic version, e.g. "1.0.14"
  std::string identifier;          // "com.veltrop.sorvanta"
  std::string package_name;        // "sorvanta-desktop"
  std::string description;
  std::string service_base;        // https origin, no trailing "/"
  std::string website_origin;      // product web site, https origin
  std::string update_manifest_url; // https address of the update manifest
  std::vector<std::string> trusted_file_hosts;  // hosts save_remote_file may fetch from
  // Test and demo builds only: the fake service's CA and the loopback port
  // that every compiled-in host name is mapped to. Empty / 0 in release.
  std::string test_ca_file;
  int loopback_port = 0;
  std::string updater_pubkey;      // minisign public key, base64
};

// The configuration of this build.
const AppConfig& app_config();

}  // namespace sorvanta
