#pragma once

#include <string_view>

namespace sorvanta {

// Whether a package address is the expected file on the update-manifest host
// of `manifest_url` for this version and target.
bool check_update_asset_url(std::string_view address, std::string_view version,
                            std::string_view target, std::string_view manifest_url);

}  // namespace sorvanta
