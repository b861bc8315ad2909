#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "core/outcome.h"

namespace sorvanta {

// The minisign check every package passes after its download and again
// before it is installed. Errors: "UPDATE_PACKAGE_INVALID",
// "UPDATE_SIGNATURE_INVALID", "UPDATE_KEY_INVALID".
Outcome<Done> verify_update_package(std::span<const std::uint8_t> package,
                                    std::string_view signature_text, std::string_view key_text);

}  // namespace sorvanta
