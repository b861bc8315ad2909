#pragma once

#include <string>
#include <system_error>

namespace sorvanta {

// The operating system's own text for an errno value.
inline std::string os_error_text(int error) { return std::generic_category().message(error); }

}  // namespace sorvanta
