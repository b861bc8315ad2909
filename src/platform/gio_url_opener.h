#pragma once

#include "shell/url_opener.h"

namespace sorvanta {

// Hands an address to the desktop's default handler for its scheme through
// GIO: no shell, and the page never chooses the program.
class GioUrlOpener final : public UrlOpener {
 public:
  Outcome<Done> open(const std::string& url) override;
};

}  // namespace sorvanta
