#pragma once

#include <webkit2/webkit2.h>

#include "shell/asset_protocol.h"

namespace sorvanta {

// What the "sorvanta" scheme serves: the embedded front end under its policy.
struct AssetServing {
  const AssetTable* table = nullptr;
  AssetPolicy policy;
};

// The scheme the page is served under ("sorvanta", origin sorvanta://localhost).
inline constexpr const char* kAssetScheme = "sorvanta";

// Registers the scheme on `context`, secure and CORS-enabled, answering from
// `serving`, which must outlive the context.
void register_asset_scheme(WebKitWebContext* context, const AssetServing* serving);

}  // namespace sorvanta
