#pragma once

#include <string>
#include <string_view>

namespace sorvanta {

// Percent-encodes every non-ASCII byte and every byte listed in `escaped`,
// leaving all others as they are (the way browsers and HTTP clients escape
// one part of an address).
std::string percent_encode(std::string_view text, std::string_view escaped);

}  // namespace sorvanta
