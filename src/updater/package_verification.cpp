/*
 * Checks a package against its signature and the update key, testing sizes first so that oversized
 * input is refused before any decoding or hashing.
 */
#include "updater/package_verification.h"

#include "updater/minisign.h"
#include "updater/package_download.h"
#include "updater/updater_availability.h"

namespace sorvanta {
namespace {

// Counts encoded characters, which decode to at most 12288 bytes.
constexpr std::size_t kSignatureTextLimit = 16384;

}  // namespace

Outcome<Done> verify_update_package(std::span<const std::uint8_t> package,
                                    std::string_view signature_text, std::string_view key_text) {
  if (package.empty() || package.size() > kPackageSizeLimit) return fail("UPDATE_PACKAGE_INVALID");
  if (signature_text.empty() || signature_text.size() > kSignatureTextLimit) {
    return fail("UPDATE_SIGNATURE_INVALID");
  }
  auto key = parse_update_key(key_text);
  if (!key) return key.failure();
  // The text is base64 around the whole signature file, whose own signature lines are base64
  // again.
  auto file_text = decode_base64_text(signature_text);
  if (!file_text) return fail("UPDATE_SIGNATURE_INVALID");
  auto signature = parse_minisign_signature(*file_text);
  if (!signature || !minisign_verifies(*key, *signature, package)) {
    return fail("UPDATE_SIGNATURE_INVALID");
  }
  return Done{};
}

}  // namespace sorvanta
