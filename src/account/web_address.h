#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace sorvanta {

// An absolute address split into its parts, normalised the way browsers do it:
// scheme and host in lower case, the scheme's default port dropped, characters
// that browsers escape in the path, query and fragment percent-encoded. The
// same value is both checked and opened, so what was checked is what opens.
struct WebAddress {
  std::string scheme;
  bool has_authority = false;
  std::optional<std::string> userinfo;
  std::string host;
  std::optional<std::uint16_t> port;
  std::string path;
  std::optional<std::string> query;
  std::optional<std::string> fragment;

  std::string serialize() const;
};

// Strict parse. Refused: blanks, control characters and backslashes anywhere;
// no scheme; http(s) without "//" and a host; a host with characters no domain
// name holds; a port that is not a number up to 65535.
std::optional<WebAddress> parse_web_address(std::string_view text);

// The query decoded as form fields: "&"-separated, empty pairs skipped, "+"
// read as a blank and percent escapes decoded. Order kept, repeats kept.
std::vector<std::pair<std::string, std::string>> form_fields(std::string_view query);

// The host of the product web site's origin, in lower case ("" when the
// origin does not parse).
std::string site_host(std::string_view website_origin);

// True for an https address on the site's host or its "www." form, on the
// default port, without user name or password, whose path is exactly `path`.
bool is_site_address(const WebAddress& address, std::string_view host, std::string_view path);

// True when handing the text to a browser cannot split it or smuggle in
// anything: printable ASCII only, so no blanks and no control characters of
// any kind (what browsers would escape is already escaped in a normalised
// address).
bool is_openable_address(std::string_view text);

}  // namespace sorvanta
