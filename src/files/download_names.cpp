/*
 * Builds the two names a download needs: the one proposed to the user and the hidden one used
 * while data is still arriving. Text from the service is decoded into code points, trimmed,
 * stripped and cleaned there, then encoded again, so no step can split a character. Both names end
 * with a byte cut that reserves room for the fixed parts added afterwards. The order of the steps
 * in download_file_name matters, since each one can expose something for the next to remove.
 */
#include "files/download_names.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <cstdint>
#include <vector>

#include "core/unicode_text.h"
#include "files/file_names.h"
#include "files/random_names.h"

namespace sorvanta {
namespace {

// Counted in code points, while the limit below is in bytes. Eighty four-byte characters take 320
// bytes, so neither limit implies the other.
constexpr std::size_t kLongestNameChars = 80;
constexpr std::size_t kLongestNameBytes = 255;
constexpr char kFallbackName[] = "Sorvanta";

// Decodes UTF-8 into code points; a byte that is not UTF-8 becomes U+FFFD.
std::vector<UChar32> code_points(std::string_view text) {
  std::vector<UChar32> out;
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
  auto length = static_cast<std::int32_t>(text.size());
  for (std::int32_t i = 0; i < length;) {
    UChar32 c = 0;
    // U8_NEXT moves i forward itself, which is why the loop header has no increment, and it sets c
    // negative for malformed input.
    U8_NEXT(bytes, i, length, c);
    out.push_back(c < 0 ? 0xFFFD : c);
  }
  return out;
}

std::string to_utf8(const std::vector<UChar32>& chars, std::size_t from, std::size_t to) {
  std::string out;
  for (std::size_t i = from; i < to; ++i) {
    std::uint8_t buffer[U8_MAX_LENGTH];
    std::int32_t n = 0;
    // Every code point here came out of U8_NEXT or is U+FFFD, so it encodes.
    U8_APPEND_UNSAFE(buffer, n, chars[i]);
    out.append(reinterpret_cast<const char*>(buffer), static_cast<std::size_t>(n));
  }
  return out;
}

bool is_space(UChar32 c) { return u_isUWhiteSpace(c) != 0; }

std::string trim(std::string_view text) {
  std::vector<UChar32> chars = code_points(text);
  std::size_t begin = 0;
  std::size_t end = chars.size();
  while (begin < end && is_space(chars[begin])) ++begin;
  while (end > begin && is_space(chars[end - 1])) --end;
  return to_utf8(chars, begin, end);
}

bool replaced_in_names(UChar32 c) {
  switch (c) {
    case '"':
    case '*':
    case '/':
    case ':':
    case '<':
    case '>':
    case '?':
    case '\\':
    case '|':
      return true;
    default:
      return c <= 0x1F || (c >= 0x7F && c <= 0x9F);
  }
}

// Only the end is touched: "report. ." becomes "report", while a leading dot stays.
std::string strip_trailing_spaces_and_dots(std::string text) {
  std::vector<UChar32> chars = code_points(text);
  std::size_t end = chars.size();
  while (end > 0 && (is_space(chars[end - 1]) || chars[end - 1] == '.')) --end;
  return to_utf8(chars, 0, end);
}

// Repeats until no suffix is left, so "clip.mp4.mp4" becomes "clip". The comparison is
// case-sensitive, and a text that is nothing but the suffix becomes empty.
std::string strip_extension_suffixes(std::string text, std::string_view extension) {
  std::string suffix = "." + std::string(extension);
  while (text.size() >= suffix.size() && text.ends_with(suffix)) {
    text.resize(text.size() - suffix.size());
  }
  return text;
}

}  // namespace

std::string_view download_extension(DownloadKind kind) {
  return kind == DownloadKind::Pdf ? "pdf" : "mp4";
}

std::string clean_file_name_chars(std::string_view text) {
  std::vector<UChar32> chars = code_points(text);
  // Replacement below is one for one, so cutting first gives the same result and leaves fewer
  // characters to check.
  if (chars.size() > kLongestNameChars) chars.resize(kLongestNameChars);
  for (UChar32& c : chars) {
    if (replaced_in_names(c)) c = '_';
  }
  return to_utf8(chars, 0, chars.size());
}

std::string download_file_name(std::string_view suggested, DownloadKind kind) {
  std::string_view extension = download_extension(kind);
  // Trailing dots and spaces go first, or they would hide the extension: "Report.pdf. " becomes
  // "Report.pdf", then "Report", and ends as "Report.pdf" again.
  std::string name = strip_trailing_spaces_and_dots(trim(suggested));
  // The second trim removes a space that the stripped extension or the 80-character cut may have
  // left at the end.
  name = trim(clean_file_name_chars(strip_extension_suffixes(std::move(name), extension)));
  if (name.empty()) name = kFallbackName;
  // Eighty wide characters can pass the file system's byte limit; cut whole characters.
  name = std::string(cut_utf8(name, kLongestNameBytes - extension.size() - 1));
  return name + "." + std::string(extension);
}

std::string temp_download_name(const std::string& chosen_name, std::string_view random_hex) {
  std::string name = is_valid_utf8(chosen_name) ? chosen_name : kFallbackName;
  constexpr std::string_view kSuffix = ".download";
  // The 2 counts the two dots. With 16 random characters this is 2 + 16 + 9 = 27, leaving 228
  // bytes for the name. random_hex must stay within 244 characters, or the subtraction below wraps
  // around.
  std::size_t fixed = 2 + random_hex.size() + kSuffix.size();
  std::string out = ".";
  out += cut_utf8(name, kLongestNameBytes - fixed);
  out += '.';
  out += random_hex;
  out += kSuffix;
  return out;
}

// Staying in the chosen file's directory keeps both names in one place, so the finished file can
// take its final name by a rename.
Outcome<std::filesystem::path> temp_download_path(const std::filesystem::path& chosen) {
  Outcome<std::string> random = random_hex16();
  if (!random) return random.failure();
  return chosen.parent_path() / temp_download_name(chosen.filename().native(), *random);
}

}  // namespace sorvanta
