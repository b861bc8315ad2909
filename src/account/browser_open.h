#pragma once

#include <string>

#include "core/outcome.h"

namespace sorvanta {

class UrlOpener;

// Hands one address to the system's default browser as a single argument.
// Refuses, without calling the opener, an address with anything but
// printable ASCII (blanks and control characters above all) and a missing
// opener; the failure text is the opener's description, for the caller to
// wrap in its own error.
Outcome<Done> open_in_browser(UrlOpener* opener, const std::string& address);

}  // namespace sorvanta
