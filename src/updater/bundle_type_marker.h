#pragma once

#include <string_view>

namespace sorvanta {

// The package-type marker as it stands in this executable: 24 bytes of prefix
// and a three-letter code that the packaging step overwrites after linking.
std::string_view bundle_type_marker();

// The prefix the packaging step looks for.
std::string_view bundle_type_marker_prefix();

}  // namespace sorvanta
