/*
 * Splits an absolute address into its parts and can write them back as text. parse_web_address()
 * rejects blanks, controls and backslashes, reads the scheme, cuts fragment and query off the end,
 * then reads the authority and leaves the path. The scheme decides how strict the rest is: those
 * in kHostSchemes need a host and get their path encoded, while others may lack an authority and
 * keep their path as written.
 */
#include "core/web_address.h"

#include <algorithm>
#include <array>

#include "core/ascii_text.h"
#include "core/percent_encoding.h"

namespace sorvanta {
namespace {

struct SchemePort {
  std::string_view scheme;
  std::uint16_t port;
};

// Schemes that always name a host, with their default ports.
constexpr std::array<SchemePort, 5> kHostSchemes = {
    {{"http", 80}, {"https", 443}, {"ws", 80}, {"wss", 443}, {"ftp", 21}}};

// Compares exactly, so the caller must pass the scheme in lower case.
const SchemePort* host_scheme(std::string_view scheme) {
  for (const SchemePort& s : kHostSchemes) {
    if (s.scheme == scheme) return &s;
  }
  return nullptr;
}

bool is_alpha(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool is_digit(char c) { return c >= '0' && c <= '9'; }

bool is_blank_or_control(char c) {
  auto byte = static_cast<unsigned char>(c);
  return byte <= 0x20 || byte == 0x7F;
}

std::optional<std::size_t> scheme_length(std::string_view text) {
  if (text.empty() || !is_alpha(text[0])) return std::nullopt;
  for (std::size_t i = 1; i < text.size(); ++i) {
    char c = text[i];
    if (c == ':') return i;
    if (!is_alpha(c) && !is_digit(c) && c != '+' && c != '-' && c != '.') return std::nullopt;
  }
  return std::nullopt;
}

bool is_host_byte(char c) {
  constexpr std::string_view kForbidden = "#%/:<>?@[\\]^|";
  auto byte = static_cast<unsigned char>(c);
  return byte > 0x20 && byte < 0x7F && kForbidden.find(c) == std::string_view::npos;
}

// Expects digits only. Leading zeros go first, so "000443" is 443; the five-digit cap then keeps
// the sum at 99999 or less, far from overflow, before the range check.
std::optional<std::uint16_t> parse_port(std::string_view digits) {
  std::size_t first = digits.find_first_not_of('0');
  if (first == std::string_view::npos) return std::uint16_t{0};
  digits.remove_prefix(first);
  if (digits.size() > 5) return std::nullopt;
  std::uint32_t value = 0;
  for (char c : digits) value = value * 10 + static_cast<std::uint32_t>(c - '0');
  if (value > 65535) return std::nullopt;
  return static_cast<std::uint16_t>(value);
}

// Host and port of an authority (after any user info). False when unreadable.
bool read_host_port(std::string_view text, const SchemePort* scheme, WebAddress& out) {
  std::size_t colon = text.find(':');
  std::string_view host = text.substr(0, colon);
  if (host.empty() && scheme != nullptr) return false;
  // Brackets and non-ASCII bytes fail here, so neither an IPv6 literal nor an unencoded
  // international name is accepted.
  if (!std::all_of(host.begin(), host.end(), is_host_byte)) return false;
  out.host = lower_ascii(host);
  if (colon == std::string_view::npos) return true;
  std::string_view digits = text.substr(colon + 1);
  // A colon with nothing after it counts as no port.
  if (digits.empty()) return true;
  if (!std::all_of(digits.begin(), digits.end(), is_digit)) return false;
  std::optional<std::uint16_t> port = parse_port(digits);
  if (!port) return false;
  if (scheme == nullptr || *port != scheme->port) out.port = port;
  return true;
}

}  // namespace

std::string WebAddress::serialize() const {
  std::string out = scheme + ":";
  if (has_authority) {
    out += "//";
    if (userinfo) out += *userinfo + "@";
    out += host;
    if (port) out += ":" + std::to_string(*port);
  }
  out += path;
  if (query) out += "?" + *query;
  if (fragment) out += "#" + *fragment;
  return out;
}

std::optional<WebAddress> parse_web_address(std::string_view text) {
  if (text.empty() || std::any_of(text.begin(), text.end(), is_blank_or_control)) {
    return std::nullopt;
  }
  if (text.find('\\') != std::string_view::npos) return std::nullopt;
  std::optional<std::size_t> scheme_end = scheme_length(text);
  if (!scheme_end) return std::nullopt;

  WebAddress address;
  address.scheme = lower_ascii(text.substr(0, *scheme_end));
  const SchemePort* scheme = host_scheme(address.scheme);
  std::string_view rest = text.substr(*scheme_end + 1);

  // The fragment is cut before the query because a "?" after "#" belongs to the fragment.
  std::size_t hash = rest.find('#');
  if (hash != std::string_view::npos) {
    address.fragment = percent_encode(rest.substr(hash + 1), "\"<>`");
    rest = rest.substr(0, hash);
  }
  std::size_t question = rest.find('?');
  if (question != std::string_view::npos) {
    address.query = percent_encode(rest.substr(question + 1), scheme ? "\"<>'" : "\"<>");
    rest = rest.substr(0, question);
  }

  if (rest.starts_with("//")) {
    rest.remove_prefix(2);
    std::size_t slash = rest.find('/');
    std::string_view authority = rest.substr(0, slash);
    rest = slash == std::string_view::npos ? std::string_view{} : rest.substr(slash);
    // The last "@" ends the user info: "a@b@host" gives "a@b" and "host".
    std::size_t at = authority.rfind('@');
    if (at != std::string_view::npos) {
      address.userinfo = std::string(authority.substr(0, at));
      authority = authority.substr(at + 1);
    }
    if (!read_host_port(authority, scheme, address)) return std::nullopt;
    address.has_authority = true;
  } else if (scheme != nullptr) {
    return std::nullopt;
  }

  if (scheme != nullptr) {
    address.path = rest.empty() ? "/" : percent_encode(rest, "\"<>`{}");
  } else {
    address.path = std::string(rest);
  }
  return address;
}

}  // namespace sorvanta
