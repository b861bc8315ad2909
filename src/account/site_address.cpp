/*
 * Decides whether a web address belongs to the product site and reads the fields of its query. The
 * host from site_host is meant to be passed to is_site_address, where an empty host, the mark of
 * an origin that did not parse, matches nothing.
 */
#include "account/site_address.h"

#include <algorithm>

namespace sorvanta {
namespace {

// Answers 0 to 15, or -1 for a character that is no hex digit, which form_fields uses to spot a
// malformed escape.
int hex_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

bool is_openable_address(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) {
    auto byte = static_cast<unsigned char>(c);
    return byte > 0x20 && byte < 0x7F;
  });
}

std::vector<std::pair<std::string, std::string>> form_fields(std::string_view query) {
  auto decode = [](std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
      char c = text[i];
      if (c == '+') {
        // A malformed or cut-off escape is copied as it stands. "%4A" gives 4 * 16 + 10 = 74, the
        // letter J, while "%4" at the end stays "%4".
        out += ' ';
      } else if (c == '%' && i + 2 < text.size() && hex_value(text[i + 1]) >= 0 &&
                 hex_value(text[i + 2]) >= 0) {
        out += static_cast<char>(hex_value(text[i + 1]) * 16 + hex_value(text[i + 2]));
        i += 2;
      } else {
        out += c;
      }
    }
    return out;
  };
  std::vector<std::pair<std::string, std::string>> fields;
  std::size_t start = 0;
  // For "a=1&b" (size 5) start goes 0, 4, 6 and the loop ends. Equality is let through for a
  // trailing "&", whose empty pair is skipped.
  while (start <= query.size()) {
    std::size_t end = query.find('&', start);
    if (end == std::string_view::npos) end = query.size();
    std::string_view pair_text = query.substr(start, end - start);
    if (!pair_text.empty()) {
      // Splitting happens before decoding, so an escaped "&" or "=" stays inside its field.
      // Without "=" the whole text is the name and the value is empty.
      std::size_t equals = pair_text.find('=');
      std::string_view name = pair_text.substr(0, equals);
      std::string_view value =
          equals == std::string_view::npos ? std::string_view{} : pair_text.substr(equals + 1);
      fields.emplace_back(decode(name), decode(value));
    }
    start = end + 1;
  }
  return fields;
}

std::string site_host(std::string_view website_origin) {
  std::optional<WebAddress> origin = parse_web_address(website_origin);
  return origin ? origin->host : std::string{};
}

bool is_site_address(const WebAddress& address, std::string_view host, std::string_view path) {
  if (host.empty()) return false;
  bool on_site =
      address.host == host || (address.host.starts_with("www.") && address.host.substr(4) == host);
  return address.scheme == "https" && address.has_authority && on_site && !address.userinfo &&
         !address.port && address.path == path;
}

}  // namespace sorvanta
