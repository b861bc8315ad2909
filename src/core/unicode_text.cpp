/*
 * Walks UTF-8 by code point with ICU's macros, which move the index and give a negative value for
 * an ill-formed sequence. Validation fails on that value, while the space functions treat it as a
 * non-space.
 */
#include "core/unicode_text.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <cstdint>

namespace sorvanta {
namespace {

// The sign test keeps the decoder's error value away from the property lookup.
bool is_space(UChar32 c) { return c >= 0 && u_hasBinaryProperty(c, UCHAR_WHITE_SPACE); }

const std::uint8_t* bytes_of(std::string_view text) {
  return reinterpret_cast<const std::uint8_t*>(text.data());
}

}  // namespace

bool is_valid_utf8(std::string_view bytes) {
  const std::uint8_t* s = bytes_of(bytes);
  const auto length = static_cast<std::int32_t>(bytes.size());
  std::int32_t at = 0;
  while (at < length) {
    UChar32 c = 0;
    U8_NEXT(s, at, length, c);
    if (c < 0) return false;
  }
  return true;
}

std::string_view trim_unicode_space(std::string_view text) {
  const std::uint8_t* s = bytes_of(text);
  const auto length = static_cast<std::int32_t>(text.size());
  std::int32_t start = 0;
  while (start < length) {
    // Decoding moves a copy of the index, so start stays before the first character that is kept.
    std::int32_t next = start;
    UChar32 c = 0;
    U8_NEXT(s, next, length, c);
    if (!is_space(c)) break;
    start = next;
  }
  std::int32_t end = length;
  while (end > start) {
    std::int32_t previous = end;
    UChar32 c = 0;
    // Stepping back is bounded by start, so it cannot reach into the part already trimmed;
    // all-space text ends as an empty view.
    U8_PREV(s, start, previous, c);
    if (!is_space(c)) break;
    end = previous;
  }
  return text.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(end - start));
}

bool contains_unicode_space(std::string_view text) {
  const std::uint8_t* s = bytes_of(text);
  const auto length = static_cast<std::int32_t>(text.size());
  std::int32_t at = 0;
  while (at < length) {
    UChar32 c = 0;
    U8_NEXT(s, at, length, c);
    if (is_space(c)) return true;
  }
  return false;
}

}  // namespace sorvanta
