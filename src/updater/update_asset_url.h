#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace sorvanta {

// The parts of an absolute address that the package rules look at.
struct AddressParts {
  std::string scheme;  // lower case
  std::string host;    // lower case
  std::optional<std::string> port;
  bool has_user_info = false;
  std::string path;
  bool has_query = false;
  bool has_fragment = false;
};

// Splits an absolute hierarchical address; nullopt for anything else
// (including white space or control characters anywhere in it).
std::optional<AddressParts> split_address(std::string_view address);

// Whether a package address is the expected file on the update-manifest host
// of `manifest_url` for this version and target.
bool check_update_asset_url(std::string_view address, std::string_view version,
                            std::string_view target, std::string_view manifest_url);

}  // namespace sorvanta
