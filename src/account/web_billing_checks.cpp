/*
 * Vets the service's answer to a billing hand-off request before its link may be opened.
 * check_billing_reply judges the status and body, then passes the link to check_handoff_url, which
 * parses it once and tests query, fragment and site on the parsed parts. What comes back is
 * rebuilt from those same parts, not copied from the reply.
 */
#include "account/web_billing_checks.h"

#include <algorithm>
#include <array>
#include <optional>

#include "account/site_address.h"

namespace sorvanta {
namespace {

constexpr std::array<std::string_view, 9> kHandoffLocales = {"en", "es", "id",      "ja",     "ko",
                                                             "pt", "th", "zh-Hans", "zh-Hant"};
constexpr std::string_view kUntrusted = "WEB_BILLING_UNTRUSTED_URL";
constexpr std::string_view kCodePrefix = "code=";

bool is_code_byte(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
         c == '_';
}

bool has_site_locale(const WebAddress& address) {
  if (!address.query) return false;
  auto fields = form_fields(*address.query);
  // Exactly one field is allowed, so an extra parameter or a repeated "locale" is refused. The
  // comparison uses decoded text, so "zh%2DHans" counts as "zh-Hans".
  if (fields.size() != 1 || fields[0].first != "locale") return false;
  return std::find(kHandoffLocales.begin(), kHandoffLocales.end(), fields[0].second) !=
         kHandoffLocales.end();
}

bool has_handoff_code(const WebAddress& address) {
  if (!address.fragment || !address.fragment->starts_with(kCodePrefix)) return false;
  // The code is tested undecoded, so a percent escape in it is refused. With the five-character
  // prefix, an accepted fragment is 45 to 133 bytes long.
  std::string_view code = std::string_view(*address.fragment).substr(kCodePrefix.size());
  return code.find('&') == std::string_view::npos && is_handoff_code(code);
}

bool is_zero_error(const json& body) {
  if (!body.is_object()) return false;
  auto error = body.find("error");
  // The type test refuses 0.0 and the string "0"; a missing "error" is refused too.
  return error != body.end() && error->is_number_integer() && *error == 0;
}

}  // namespace

bool is_handoff_code(std::string_view text) {
  return text.size() >= 40 && text.size() <= 128 &&
         std::all_of(text.begin(), text.end(), is_code_byte);
}

Outcome<std::string> check_handoff_url(std::string_view link, std::string_view host) {
  std::optional<WebAddress> address = parse_web_address(link);
  // The null test must come first, as the later ones dereference the address. One code covers all
  // the refusals, so the caller cannot tell which test failed.
  if (!address || !has_site_locale(*address) || !has_handoff_code(*address) ||
      !is_site_address(*address, host, "/app/web-handoff")) {
    return fail(std::string(kUntrusted));
  }
  return address->serialize();
}

Outcome<std::string> check_billing_reply(long status, const json& body, std::string_view host) {
  if (status == 401) return fail("SORVANTA_AUTH_EXPIRED");
  // The 401 test above must precede this one, or an expired session would be reported as
  // unavailable. Passing is_zero_error also proves that body is an object before find is used on
  // it.
  if (status < 200 || status > 299 || !is_zero_error(body)) return fail("WEB_BILLING_UNAVAILABLE");
  auto data = body.find("data");
  if (data != body.end() && data->is_object()) {
    auto link = data->find("handoffUrl");
    if (link != data->end() && link->is_string()) {
      return check_handoff_url(link->get_ref<const std::string&>(), host);
    }
  }
  return fail("WEB_BILLING_UNAVAILABLE: missing handoff URL");
}

}  // namespace sorvanta
