/*
 * Builds multipart upload bodies around a single file. The caller makes a boundary with
 * random_multipart_boundary and hands it to encode_multipart, which uses it in both the content
 * type and the delimiters.
 */
#include "service/multipart.h"

#include <array>
#include <cerrno>
#include <cstdint>
#include <system_error>

namespace sorvanta {
namespace {

std::string quoted_value(const std::string& text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '"':
        out += "%22";
        break;
      case '\r':
        out += "%0D";
        break;
      case '\n':
        out += "%0A";
        break;
      default:
        out += c;
    }
  }
  return out;
}

Outcome<Done> fill_random(RandomSource source, std::uint8_t* bytes, std::size_t size) {
  std::size_t filled = 0;
  while (filled < size) {
    // Cleared first so that a source answering -1 without setting errno is not reported with a
    // cause left over from an earlier call.
    errno = 0;
    ssize_t n = source(bytes + filled, size - filled, 0);
    if (n > 0) {
      // A source may fill less than asked: after 20 of 32 bytes the next call asks for the
      // remaining 12.
      filled += static_cast<std::size_t>(n);
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    std::string cause = n < 0 && errno != 0 ? std::generic_category().message(errno)
                                            : std::string("no bytes were returned");
    return fail("could not read the system's random source: " + cause);
  }
  return Done{};
}

}  // namespace

Outcome<std::string> random_multipart_boundary(RandomSource source) {
  std::array<std::uint8_t, 32> bytes{};
  Outcome<Done> filled = fill_random(source, bytes.data(), bytes.size());
  if (!filled) return filled.failure();
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    // A dash goes before bytes 8, 16 and 24, so 32 bytes give 64 digits and 3 dashes, 67
    // characters in all, within the 70 a boundary may have.
    if (i > 0 && i % 8 == 0) out += '-';
    out += kHex[bytes[i] >> 4];
    out += kHex[bytes[i] & 0x0F];
  }
  return out;
}

MultipartBody encode_multipart(const MultipartFile& file, const std::string& boundary) {
  MultipartBody body;
  body.content_type = "multipart/form-data; boundary=" + boundary;
  body.bytes.reserve(file.bytes.size() + 256);
  body.bytes += "--" + boundary + "\r\n";
  body.bytes += "Content-Disposition: form-data; name=\"" + quoted_value(file.field_name) +
                "\"; filename=\"" + quoted_value(file.file_name) + "\"\r\n";
  body.bytes += "Content-Type: " + quoted_value(file.content_type) + "\r\n\r\n";
  // The bytes go in unescaped, so the boundary must not occur in them. The line break added after
  // them belongs to the closing delimiter, not to the file.
  body.bytes += file.bytes;
  body.bytes += "\r\n--" + boundary + "--\r\n";
  return body;
}

}  // namespace sorvanta
