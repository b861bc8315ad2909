#pragma once

#include <string>

namespace sorvanta {

// The package-type marker as it stands in this executable: 24 bytes of prefix
// and a three-letter code that the packaging step overwrites after linking.
std::string bundle_type_marker();

// The prefix the packaging step looks for.
std::string bundle_type_marker_prefix();

}  // namespace sorvanta
