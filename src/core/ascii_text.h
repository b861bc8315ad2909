#pragma once

#include <string>
#include <string_view>

namespace sorvanta {

// A-Z to a-z; every other byte, UTF-8 included, stays as it is.
std::string lower_ascii(std::string_view text);

// Equal once A-Z are read as a-z (header names, schemes).
bool equals_ignoring_ascii_case(std::string_view a, std::string_view b);

// Without the spaces, tabs and line ends around it (as around a header value).
std::string_view trim_blanks(std::string_view text);

}  // namespace sorvanta
