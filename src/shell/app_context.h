#pragma once

#include <string>
#include <vector>

#include "core/config.h"
#include "core/outcome.h"
#include "shell/asset_table.h"

namespace sorvanta {

// Everything the window shell is handed at start-up: the configuration, the
// embedded front end and the hashes of the scripts the shell injects.
struct AppContext {
  const AppConfig* config = nullptr;
  const AssetTable* assets = nullptr;
  std::vector<std::string> script_hashes;
};

// Fails when the embedded front end has no page to show.
Outcome<AppContext> build_app_context(const AppConfig& config, const AssetTable& assets);

}  // namespace sorvanta
