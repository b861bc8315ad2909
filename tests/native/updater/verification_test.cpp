/*
 * Runs verify_update_package over real minisign signatures, with packages, signatures and keys
 * damaged one way at a time. The signatures are made once while the table is built, then each row
 * is verified and its error code compared. A second test covers the package size limit, using a
 * mapped region in place of real data.
 */
#include <gtest/gtest.h>
#include <sys/mman.h>

#include "updater/minisign.h"
#include "updater/package_verification.h"
#include "updater/updater_fixtures.h"

namespace sorvanta {
namespace {

using testing::base64;
using testing::build_key_pair;
using testing::sign;

// The span only borrows the text, so the string must outlive it; a temporary would not do.
std::span<const std::uint8_t> bytes_of(const std::string& text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// Replaces the trusted comment of a signature text, keeping its global signature.
std::string with_trusted_comment(const std::string& signature_text, const std::string& comment) {
  std::string file = *decode_base64(signature_text);
  // The search starts at the first line break because line one, "untrusted comment: ", also
  // contains the words looked for. 17 is the length of "trusted comment: ", so start lands on the
  // comment itself.
  const std::size_t start = file.find("trusted comment: ", file.find('\n')) + 17;
  const std::size_t end = file.find('\n', start);
  return base64(file.replace(start, end - start, comment));
}

TEST(PackageVerification, MinisignSignatures) {
  const std::string package = testing::nsis_package(4096);
  std::string flipped = package;
  // Changes a single bit and keeps the length, so only the signature can reveal it.
  flipped[2000] ^= 0x01;
  const std::string key = build_key_pair().public_text();
  const std::string prehashed = sign(package, build_key_pair());
  const struct {
    const char* name;
    std::string package;
    std::string signature;
    std::string key;
    const char* error;  // nullptr: verifies
  } cases[] = {
      {"prehashed", package, prehashed, key, nullptr},
      {"legacy", package, sign(package, build_key_pair(), true), key, nullptr},
      {"signature with blanks around", package, "\n " + prehashed + " \n", key, nullptr},
      {"flipped byte", flipped, prehashed, key, "UPDATE_SIGNATURE_INVALID"},
      {"flipped byte, legacy", flipped, sign(package, build_key_pair(), true), key,
       "UPDATE_SIGNATURE_INVALID"},
      {"other key", package, sign(package, testing::other_key_pair()), key,
       "UPDATE_SIGNATURE_INVALID"},
      {"tampered trusted comment", package, with_trusted_comment(prehashed, "timestamp:1"), key,
       "UPDATE_SIGNATURE_INVALID"},
      {"empty signature", package, "", key, "UPDATE_SIGNATURE_INVALID"},
      {"signature of 16385 bytes", package, std::string(16385, 'A'), key,
       "UPDATE_SIGNATURE_INVALID"},
      {"signature not base64", package, "not base64!", key, "UPDATE_SIGNATURE_INVALID"},
      {"signature of another file type", package, base64("untrusted comment: x\nRWQ=\n"), key,
       "UPDATE_SIGNATURE_INVALID"},
      {"empty package", "", prehashed, key, "UPDATE_PACKAGE_INVALID"},
      {"broken key", package, prehashed, "AAAA", "UPDATE_KEY_INVALID"},
      {"empty key with empty signature", package, "", "", "UPDATE_SIGNATURE_INVALID"},
  };
  for (const auto& c : cases) {
    auto verified = verify_update_package(bytes_of(c.package), c.signature, c.key);
    if (c.error == nullptr) {
      // The message after << is evaluated only when the expectation fails, so error() is not
      // called on a verified result.
      EXPECT_TRUE(verified) << c.name << ": " << verified.error();
    } else {
      EXPECT_EQ(verified ? std::string("verified") : verified.error(), c.error) << c.name;
    }
  }
}

// 268435457 is 256 MiB plus one byte, the smallest size that is refused for its length.
TEST(PackageVerification, OversizePackageRefusedBeforeTheSignature) {
  // Untouched anonymous pages: the size is refused without a byte being read.
  const std::size_t size = 268435457;
  // MAP_NORESERVE asks for no swap space to back the region, which keeps this cheap on small
  // machines.
  void* region = mmap(nullptr, size, PROT_READ, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
  ASSERT_NE(region, MAP_FAILED);
  std::span<const std::uint8_t> big(static_cast<const std::uint8_t*>(region), size);
  EXPECT_EQ(verify_update_package(big, "", "").error(), "UPDATE_PACKAGE_INVALID");
  // One byte less is exactly 256 MiB and passes the size check, so the same call now gets as far
  // as the signature.
  EXPECT_EQ(verify_update_package(big.first(size - 1), "", "").error(), "UPDATE_SIGNATURE_INVALID");
  munmap(region, size);
}

}  // namespace
}  // namespace sorvanta
