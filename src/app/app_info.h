#pragma once

#include <string>

#include "app/config.h"
#include "app/json_text.h"
#include "app/outcome.h"

namespace sorvanta {

struct AppInfo {
  std::string apple_auth_mode;
  std::string distribution_channel;
  std::string name;
  std::string version;
  std::string platform;
};

Outcome<AppInfo> app_info(const AppConfig& config);
ordered_json to_page_json(const AppInfo& info);

}  // namespace sorvanta
