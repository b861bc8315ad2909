#pragma once

#include <string>

#include "core/outcome.h"

namespace sorvanta {

// Opens an address with the system's default handler for its scheme.
class UrlOpener {
 public:
  virtual ~UrlOpener() = default;
  virtual Outcome<Done> open(const std::string& url) = 0;
};

}  // namespace sorvanta
