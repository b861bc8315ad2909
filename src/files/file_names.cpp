/*
 * Turns file names, which may be arbitrary bytes, into text the rest of the program can use.
 * Malformed input is either replaced, as in lossy_utf8, or reported as absent or empty, as in the
 * two functions that take a path.
 */
#include "files/file_names.h"

#include <unicode/utf8.h>

#include <cstdint>

#include "core/unicode_text.h"

namespace sorvanta {
namespace {

// Length of the character starting at `at`, or 0 when the bytes there are not UTF-8.
std::size_t utf8_length_at(std::string_view text, std::size_t at) {
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
  auto length = static_cast<std::int32_t>(text.size());
  auto i = static_cast<std::int32_t>(at);
  UChar32 c = 0;
  U8_NEXT(bytes, i, length, c);
  return c < 0 ? 0 : static_cast<std::size_t>(i) - at;
}

}  // namespace

std::string lossy_utf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  for (std::size_t at = 0; at < bytes.size();) {
    std::size_t n = utf8_length_at(bytes, at);
    if (n == 0) {
      out += "\xEF\xBF\xBD";
      // Moves on by a single byte, so a truncated sequence of two bytes gives two replacement
      // characters.
      ++at;
    } else {
      out.append(bytes.substr(at, n));
      at += n;
    }
  }
  return out;
}

// The result points into `text`, which must outlive it. Cutting "aé" (61 C3 A9) to 2 bytes lands
// on A9, steps back to C3 and keeps "a".
std::string_view cut_utf8(std::string_view text, std::size_t max_bytes) {
  if (text.size() <= max_bytes) return text;
  std::size_t end = max_bytes;
  // Step back over continuation bytes to the start of the character that was split.
  while (end > 0 && (static_cast<std::uint8_t>(text[end]) & 0xC0) == 0x80) --end;
  return text.substr(0, end);
}

std::optional<std::string> utf8_file_name(const std::filesystem::path& path) {
  std::string name = path.filename().native();
  if (!is_valid_utf8(name)) return std::nullopt;
  return name;
}

std::string lower_extension(const std::filesystem::path& path) {
  std::string name = path.filename().native();
  std::size_t dot = name.rfind('.');
  if (dot == std::string::npos || dot == 0) return "";
  std::string extension = name.substr(dot + 1);
  if (!is_valid_utf8(extension)) return "";
  for (char& c : extension) {
    // Only ASCII letters change, whatever the locale; bytes of longer UTF-8 characters lie outside
    // this range.
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return extension;
}

}  // namespace sorvanta
