#pragma once

#include <string_view>

namespace sorvanta {

// A header value may hold any byte but the control characters below 0x20
// (TAB excepted) and DEL, so UTF-8 text passes and no value can end a header
// line early.
bool header_value_allowed(std::string_view value);

}  // namespace sorvanta
