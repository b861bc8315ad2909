#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "account/account_env.h"
#include "core/outcome.h"

namespace sorvanta {

// The public pricing page of the web site for one of its nine locales
// ("en", "zh-Hans", "zh-Hant", "ja", "ko", "es", "pt", "id", "th"); nullopt
// for any other text.
std::optional<std::string> website_pricing_address(std::string_view origin,
                                                   std::string_view locale);

// Opens the public pricing page in the default browser; no session involved.
Outcome<Done> open_website_pricing(const AccountEnv& env, const std::string& locale);

}  // namespace sorvanta
