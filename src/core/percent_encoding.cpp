/*
 * Works on bytes, not characters: "é" in UTF-8 becomes "%C3%A9". A "%" passes unchanged unless
 * listed, so existing escapes are not encoded twice.
 */
#include "core/percent_encoding.h"

namespace sorvanta {

std::string percent_encode(std::string_view text, std::string_view escaped) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x80 || escaped.find(c) != std::string_view::npos) {
      out += '%';
      out += kHex[byte >> 4];
      out += kHex[byte & 0x0F];
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace sorvanta
