#pragma once

#include <string>
#include <string_view>

namespace sorvanta {

// A-Z to a-z; every other byte, UTF-8 included, stays as it is.
std::string lower_ascii(std::string_view text);

// Without the spaces, tabs and line ends around it (as around a header value).
std::string_view trim_blanks(std::string_view text);

}  // namespace sorvanta
