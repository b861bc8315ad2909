/*
 * Builds upload names by drawing 8 bytes from the system, spelling them in hexadecimal and placing
 * them between a prefix and an extension.
 */
#include "files/random_names.h"

#include <sys/random.h>

#include <array>
#include <cerrno>

#include "files/os_error.h"

namespace sorvanta {

std::string to_hex_lower(std::span<const std::uint8_t> bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string out;
  out.reserve(bytes.size() * 2);
  for (std::uint8_t b : bytes) {
    // High half first, so the byte 0x3F becomes "3f" and leading zeros are kept.
    out += kDigits[b >> 4];
    out += kDigits[b & 0x0F];
  }
  return out;
}

Outcome<std::string> random_hex16() {
  std::array<std::uint8_t, 8> bytes{};
  std::size_t filled = 0;
  while (filled < bytes.size()) {
    // The call may deliver fewer bytes than asked or be interrupted, so each round requests only
    // what is still lacking.
    ssize_t got = getrandom(bytes.data() + filled, bytes.size() - filled, 0);
    if (got < 0) {
      if (errno == EINTR) continue;
      return fail(std::string("could not read the system's random source: ") +
                  os_error_text(errno));
    }
    filled += static_cast<std::size_t>(got);
  }
  return to_hex_lower(bytes);
}

Outcome<std::string> upload_file_name(std::string_view prefix, std::string_view extension) {
  Outcome<std::string> random = random_hex16();
  // Without random bytes no name is made; the failure goes to the caller unchanged.
  if (!random) return random;
  std::string name(prefix);
  name += '-';
  name += *random;
  name += '.';
  name += extension;
  return name;
}

}  // namespace sorvanta
