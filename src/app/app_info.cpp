#include "app/app_info.h"

namespace sorvanta {

Outcome<AppInfo> app_info(const AppConfig& config) {
  AppInfo info;
  info.apple_auth_mode = "web";
  info.distribution_channel = "direct";
  info.name = config.product_name.empty() ? "Sorvanta Studio" : config.product_name;
  info.version = config.version;
  // The page keys its layout on this; it treats "linux" like "windows".
  info.platform = "linux";
  return info;
}

ordered_json to_page_json(const AppInfo& info) {
  ordered_json out = ordered_json::object();
  out["appleAuthMode"] = info.apple_auth_mode;
  out["distributionChannel"] = info.distribution_channel;
  out["name"] = info.name;
  out["version"] = info.version;
  out["platform"] = info.platform;
  return out;
}

}  // namespace sorvanta
