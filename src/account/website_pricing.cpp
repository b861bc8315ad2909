/*
 * Builds the public pricing page's address for a supported locale and opens it in the browser. The
 * locale is checked against a fixed list before it becomes part of the path, so other text never
 * reaches the address.
 */
#include "account/website_pricing.h"

#include <algorithm>
#include <array>

#include "account/browser_open.h"

namespace sorvanta {
namespace {

constexpr std::array<std::string_view, 9> kPricingLocales = {"en", "zh-Hans", "zh-Hant", "ja", "ko",
                                                             "es", "pt",      "id",      "th"};

}  // namespace

std::optional<std::string> website_pricing_address(std::string_view origin,
                                                   std::string_view locale) {
  if (std::find(kPricingLocales.begin(), kPricingLocales.end(), locale) == kPricingLocales.end()) {
    return std::nullopt;
  }
  std::string address(origin);
  // English has no path segment: "en" gives origin + "/pricing", "ja" gives origin +
  // "/ja/pricing". The origin is used unchanged, so it should not end in a slash.
  if (locale != "en") address += "/" + std::string(locale);
  return address + "/pricing";
}

Outcome<Done> open_website_pricing(const AccountEnv& env, const std::string& locale) {
  std::optional<std::string> address = website_pricing_address(env.config->website_origin, locale);
  if (!address) return fail("unsupported pricing locale");
  if (!open_in_browser(env.opener, *address)) return fail("WEB_BILLING_BROWSER_UNAVAILABLE");
  return Done{};
}

}  // namespace sorvanta
