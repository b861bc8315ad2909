#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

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

}  // namespace sorvanta
