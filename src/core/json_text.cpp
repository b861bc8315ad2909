/*
 * Turns untrusted text into JSON values in two passes: a flat scan bounds the nesting, then the
 * library parses. to_ordered() rebuilds a parsed value by recursion, one call level per nesting
 * level, which is why depth is bounded first.
 */
#include "core/json_text.h"

namespace sorvanta {

// Brackets inside strings do not count, and an escaped quote does not end a string. With a limit
// of 2, "[[1]]" passes and "[[[" fails at its third bracket. Mismatched brackets are left to the
// parser.
bool json_depth_within(std::string_view text, int depth_limit) {
  int depth = 0;
  bool in_string = false;
  bool escaped = false;
  for (char c : text) {
    if (in_string) {
      if (escaped) {
        escaped = false;
      } else if (c == '\\') {
        escaped = true;
      } else if (c == '"') {
        in_string = false;
      }
      continue;
    }
    if (c == '"') {
      in_string = true;
    } else if (c == '[' || c == '{') {
      if (++depth > depth_limit) return false;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return true;
}

std::optional<json> parse_json(std::string_view text, int depth_limit) {
  // The parser would skip a UTF-8 byte-order mark silently; a reply that has one is not JSON.
  if (text.size() >= 3 && static_cast<unsigned char>(text[0]) == 0xEF &&
      static_cast<unsigned char>(text[1]) == 0xBB && static_cast<unsigned char>(text[2]) == 0xBF) {
    return std::nullopt;
  }
  if (!json_depth_within(text, depth_limit)) return std::nullopt;
  json value = json::parse(text, nullptr, /*allow_exceptions=*/false, /*ignore_comments=*/false);
  // With exceptions off, a syntax error yields a discarded value instead of a throw.
  if (value.is_discarded()) return std::nullopt;
  return value;
}

ordered_json to_ordered(const json& value) {
  switch (value.type()) {
    case json::value_t::object: {
      ordered_json out = ordered_json::object();
      for (const auto& [key, item] : value.items()) out[key] = to_ordered(item);
      return out;
    }
    case json::value_t::array: {
      ordered_json out = ordered_json::array();
      for (const auto& item : value) out.push_back(to_ordered(item));
      return out;
    }
    case json::value_t::string:
      return value.get<std::string>();
    case json::value_t::boolean:
      return value.get<bool>();
    case json::value_t::number_integer:
      return value.get<std::int64_t>();
    // Kept apart from signed integers so that values above the int64 maximum survive.
    case json::value_t::number_unsigned:
      return value.get<std::uint64_t>();
    case json::value_t::number_float:
      return value.get<double>();
    case json::value_t::binary:
    case json::value_t::discarded:
    case json::value_t::null:
      return nullptr;
  }
  return nullptr;
}

}  // namespace sorvanta
