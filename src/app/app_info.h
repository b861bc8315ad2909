/*
 * Carries the program's name, version and platform details from the configuration to the page, as
 * a struct and then as JSON.
 */
#pragma once

#include <string>

#include "core/config.h"
#include "core/json_text.h"
#include "core/outcome.h"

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
