/*
 * Decides which paths the relay may send. check_api_path normalises a path, applies the text
 * checks, then cuts off the query and trailing slashes with route_of and looks the route up among
 * the method's patterns through api_allowlist. is_public_read_path expects the path that check
 * answered, so the check comes first. Nothing here keeps state; routes and segments are views into
 * the caller's text and last only as long as it does.
 */
#include "service/api_paths.h"

#include <unicode/utf8.h>

#include <cstdint>
#include <span>
#include <vector>

#include "core/unicode_text.h"
#include "service/api_routes_table.h"

namespace sorvanta {
namespace {

// Both bounds are inclusive and count the bytes of the trimmed path with its query; "v1/" alone
// has exactly 3.
constexpr std::size_t kMinPathBytes = 3;
constexpr std::size_t kMaxPathBytes = 2048;
constexpr std::size_t kMaxTokenBytes = 160;

constexpr const char* kInvalidPath = "invalid Sorvanta API path";

std::span<const std::string_view> routes_of(ApiMethod method) {
  switch (method) {
    case ApiMethod::Get:
      return api_routes::kGetRoutes;
    case ApiMethod::Post:
      return api_routes::kPostRoutes;
    case ApiMethod::Put:
      return api_routes::kPutRoutes;
    case ApiMethod::Patch:
      return api_routes::kPatchRoutes;
    case ApiMethod::Delete:
      return api_routes::kDeleteRoutes;
  }
  // Reached only for a value outside the enumerators; the empty list then matches no route.
  return {};
}

// C0 controls, DEL and the C1 controls, by code point.
bool has_control_character(std::string_view text) {
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
  // The size fits 32 bits because check_api_path has already refused anything over 2048 bytes.
  const auto length = static_cast<std::int32_t>(text.size());
  std::int32_t at = 0;
  while (at < length) {
    UChar32 c = 0;
    // U8_NEXT moves `at` past a whole code point, so a byte such as 0x85 inside a longer character
    // is not mistaken for a C1 control.
    U8_NEXT(bytes, at, length, c);
    if ((c >= 0 && c <= 0x1F) || (c >= 0x7F && c <= 0x9F)) return true;
  }
  return false;
}

// Empty segments are kept: "v1//a" gives "v1", "" and "a", and an empty text gives one empty
// segment. An empty segment fits neither ":id" nor ":token", so a doubled slash is not skipped
// over.
std::vector<std::string_view> split_segments(std::string_view text) {
  std::vector<std::string_view> out;
  std::size_t start = 0;
  while (true) {
    std::size_t slash = text.find('/', start);
    if (slash == std::string_view::npos) {
      out.push_back(text.substr(start));
      return out;
    }
    out.push_back(text.substr(start, slash - start));
    start = slash + 1;
  }
}

bool is_ascii_digit(char c) { return c >= '0' && c <= '9'; }

bool is_id_segment(std::string_view segment) {
  if (segment.empty()) return false;
  for (char c : segment) {
    if (!is_ascii_digit(c)) return false;
  }
  return true;
}

bool is_token_byte(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || is_ascii_digit(c) || c == '-' ||
         c == '.' || c == '_';
}

bool is_token_segment(std::string_view segment) {
  if (segment.empty() || segment.size() > kMaxTokenBytes) return false;
  for (std::size_t i = 0; i < segment.size(); ++i) {
    if (is_token_byte(segment[i])) continue;
    // Only an encoded "/" may appear as an escape, taken as one unit.
    if (segment[i] == '%' && i + 2 < segment.size() && segment[i + 1] == '2' &&
        (segment[i + 2] == 'F' || segment[i + 2] == 'f')) {
      // In "a%2Fb" the escape starts at 1, so i becomes 3 here and the loop's own step moves it to
      // 4, the "b". A cut-off "%2" at the end fails the bound above and is refused. Each escape
      // counts as three bytes towards the token limit.
      i += 2;
      continue;
    }
    return false;
  }
  return true;
}

bool segment_matches(std::string_view segment, std::string_view pattern) {
  if (pattern == ":id") return is_id_segment(segment);
  if (pattern == ":token") return is_token_segment(segment);
  return segment == pattern;
}

// The part before the first "?", with every trailing "/" removed.
std::string_view route_of(std::string_view path) {
  // Without a "?" find answers npos, and substr then takes the whole path.
  std::string_view route = path.substr(0, path.find('?'));
  while (!route.empty() && route.back() == '/') route.remove_suffix(1);
  return route;
}

}  // namespace

std::optional<ApiMethod> api_method_from_text(std::string_view text) {
  if (text == "GET") return ApiMethod::Get;
  if (text == "POST") return ApiMethod::Post;
  if (text == "PUT") return ApiMethod::Put;
  if (text == "PATCH") return ApiMethod::Patch;
  if (text == "DELETE") return ApiMethod::Delete;
  return std::nullopt;
}

const char* api_method_text(ApiMethod method) {
  switch (method) {
    case ApiMethod::Get:
      return "GET";
    case ApiMethod::Post:
      return "POST";
    case ApiMethod::Put:
      return "PUT";
    case ApiMethod::Patch:
      return "PATCH";
    case ApiMethod::Delete:
      return "DELETE";
  }
  return "GET";
}

bool match_route_pattern(std::string_view route, std::string_view pattern) {
  std::vector<std::string_view> segments = split_segments(route);
  std::vector<std::string_view> patterns = split_segments(pattern);
  // The counts must agree first: the loop indexes both lists with the same i, and no pattern
  // stands for several segments.
  if (segments.size() != patterns.size()) return false;
  for (std::size_t i = 0; i < segments.size(); ++i) {
    if (!segment_matches(segments[i], patterns[i])) return false;
  }
  return true;
}

bool api_allowlist(ApiMethod method, std::string_view route) {
  for (std::string_view pattern : routes_of(method)) {
    if (match_route_pattern(route, pattern)) return true;
  }
  return false;
}

Outcome<std::string> check_api_path(ApiMethod method, std::string_view path) {
  std::string_view rest = trim_unicode_space(path);
  while (!rest.empty() && rest.front() == '/') rest.remove_prefix(1);
  if (rest.size() < kMinPathBytes || rest.size() > kMaxPathBytes) return fail(kInvalidPath);
  if (!rest.starts_with("v1/")) return fail(kInvalidPath);
  // These searches cover the query too. ".." has to be refused here because a ":token" segment
  // accepts dots and would match it.
  if (rest.find("://") != std::string_view::npos || rest.find("..") != std::string_view::npos) {
    return fail(kInvalidPath);
  }
  if (rest.find('\\') != std::string_view::npos || rest.find('#') != std::string_view::npos) {
    return fail(kInvalidPath);
  }
  if (has_control_character(rest)) return fail(kInvalidPath);

  std::string_view route = route_of(rest);
  // Only the route is matched: "v1/a/?x=1" is looked up as "v1/a", while the answered text keeps
  // the slash and the query.
  if (route.empty() || !api_allowlist(method, route)) {
    return fail("API path is outside the desktop allowlist");
  }
  // Even a bare "?" with nothing after it counts as a query. This comes after the route check, so
  // an unlisted route is reported as such first.
  if (method != ApiMethod::Get && rest.find('?') != std::string_view::npos) {
    return fail("query parameters are only allowed for read requests");
  }
  return std::string(rest);
}

bool is_public_read_path(ApiMethod method, std::string_view path) {
  if (method != ApiMethod::Get) return false;
  std::string_view route = route_of(path);
  for (std::string_view exact : api_routes::kPublicReadRoutes) {
    if (route == exact) return true;
  }
  for (std::string_view pattern : api_routes::kPublicReadPatterns) {
    if (match_route_pattern(route, pattern)) return true;
  }
  return false;
}

}  // namespace sorvanta
