#pragma once

#include <string>

namespace sorvanta {

// "404 Not Found": the status number and its standard reason phrase; the
// number alone for a status without one.
std::string http_status_text(long status);

}  // namespace sorvanta
