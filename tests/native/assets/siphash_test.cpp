#include "shell/siphash.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>

namespace sorvanta {
namespace {

// Reference key 00 01 .. 0f and messages 00 01 .. (len-1), as the published
// vectors use them.
constexpr std::uint64_t kK0 = 0x0706050403020100ULL;
constexpr std::uint64_t kK1 = 0x0f0e0d0c0b0a0908ULL;

std::string message(std::size_t length) {
  std::string bytes;
  for (std::size_t i = 0; i < length; ++i) bytes.push_back(static_cast<char>(i));
  return bytes;
}

std::array<std::uint8_t, 16> tag_bytes(Hash128 tag) {
  std::array<std::uint8_t, 16> out{};
  for (int i = 0; i < 8; ++i) {
    out[i] = static_cast<std::uint8_t>(tag.low >> (8 * i));
    out[8 + i] = static_cast<std::uint8_t>(tag.high >> (8 * i));
  }
  return out;
}

struct Vector {
  SipRounds rounds;
  std::size_t length;
  std::array<std::uint8_t, 16> tag;
};

TEST(SipHash128, MatchesPublishedVectors) {
  const Vector vectors[] = {
      // SipHash-1-3, 128-bit output.
      {{1, 3},
       0,
       {0xe7, 0x7e, 0xbc, 0xb2, 0x27, 0x88, 0xa5, 0xbe, 0xfd, 0x62, 0xdb, 0x6a, 0xdd, 0x30, 0x30,
        0x01}},
      // SipHash-2-4, 128-bit output: empty, partial word, one word, word plus
      // tail, two words, and the longest reference message.
      {{2, 4},
       0,
       {0xa3, 0x81, 0x7f, 0x04, 0xba, 0x25, 0xa8, 0xe6, 0x6d, 0xf6, 0x72, 0x14, 0xc7, 0x55, 0x02,
        0x93}},
      {{2, 4},
       1,
       {0xda, 0x87, 0xc1, 0xd8, 0x6b, 0x99, 0xaf, 0x44, 0x34, 0x76, 0x59, 0x11, 0x9b, 0x22, 0xfc,
        0x45}},
      {{2, 4},
       7,
       {0xa1, 0xf1, 0xeb, 0xbe, 0xd8, 0xdb, 0xc1, 0x53, 0xc0, 0xb8, 0x4a, 0xa6, 0x1f, 0xf0, 0x82,
        0x39}},
      {{2, 4},
       9,
       {0x26, 0x44, 0x99, 0x06, 0x0a, 0xd9, 0xba, 0xab, 0xc4, 0x7f, 0x8b, 0x02, 0xbb, 0x6d, 0x71,
        0xed}},
      {{2, 4},
       15,
       {0x54, 0x93, 0xe9, 0x99, 0x33, 0xb0, 0xa8, 0x11, 0x7e, 0x08, 0xec, 0x0f, 0x97, 0xcf, 0xc3,
        0xd9}},
      {{2, 4},
       16,
       {0x6e, 0xe2, 0xa4, 0xca, 0x67, 0xb0, 0x54, 0xbb, 0xfd, 0x33, 0x15, 0xbf, 0x85, 0x23, 0x05,
        0x77}},
      {{2, 4},
       63,
       {0x51, 0x50, 0xd1, 0x77, 0x2f, 0x50, 0x83, 0x4a, 0x50, 0x3e, 0x06, 0x9a, 0x97, 0x3f, 0xbd,
        0x7c}},
  };
  for (const Vector& v : vectors) {
    EXPECT_EQ(tag_bytes(siphash128(message(v.length), kK0, kK1, v.rounds)), v.tag)
        << "SipHash-" << v.rounds.compression << "-" << v.rounds.finalization << " length "
        << v.length;
  }
}

TEST(SipHash128, DefaultsToOneAndThreeRounds) {
  Hash128 plain = siphash128("/index.html", 0, 42);
  Hash128 explicit13 = siphash128("/index.html", 0, 42, SipRounds{1, 3});
  EXPECT_EQ(plain.low, explicit13.low);
  EXPECT_EQ(plain.high, explicit13.high);
}

}  // namespace
}  // namespace sorvanta
