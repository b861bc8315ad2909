/*
 * Computes a keyed 128-bit tag by mixing the input into four 64-bit words, eight bytes at a time,
 * then drawing two output words from the same state. The order is fixed: full words, the padded
 * last word, low, then high, since each step continues from the state the previous one left.
 */
#include "shell/siphash.h"

#include <bit>

namespace sorvanta {
namespace {

struct SipState {
  std::uint64_t v0, v1, v2, v3;

  void round() {
    v0 += v1;
    v1 = std::rotl(v1, 13);
    v1 ^= v0;
    v0 = std::rotl(v0, 32);
    v2 += v3;
    v3 = std::rotl(v3, 16);
    v3 ^= v2;
    v0 += v3;
    v3 = std::rotl(v3, 21);
    v3 ^= v0;
    v2 += v1;
    v1 = std::rotl(v1, 17);
    v1 ^= v2;
    v2 = std::rotl(v2, 32);
  }

  void absorb(std::uint64_t word, int rounds) {
    v3 ^= word;
    for (int i = 0; i < rounds; ++i) round();
    v0 ^= word;
  }

  std::uint64_t squeeze(std::uint8_t marker, int rounds) {
    v2 ^= marker;
    for (int i = 0; i < rounds; ++i) round();
    return v0 ^ v1 ^ v2 ^ v3;
  }
};

// Needs count <= 8. The bytes 01 02 give 0x0201, and a count of 0 gives 0.
std::uint64_t read_le64(const unsigned char* p, std::size_t count) {
  std::uint64_t word = 0;
  for (std::size_t i = 0; i < count; ++i) word |= std::uint64_t{p[i]} << (8 * i);
  return word;
}

}  // namespace

Hash128 siphash128(std::string_view bytes, std::uint64_t k0, std::uint64_t k1, SipRounds rounds) {
  SipState s{k0 ^ 0x736f6d6570736575ULL, k1 ^ 0x646f72616e646f6dULL, k0 ^ 0x6c7967656e657261ULL,
             k1 ^ 0x7465646279746573ULL};
  // The 128-bit variant marks itself in the initial state.
  s.v1 ^= 0xee;

  const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
  const std::size_t full = bytes.size() / 8 * 8;
  for (std::size_t at = 0; at < full; at += 8)
    s.absorb(read_le64(data + at, 8), rounds.compression);
  std::uint64_t last = read_le64(data + full, bytes.size() - full);
  // At most 7 tail bytes remain, so the top byte is free for the length modulo 256: 19 input bytes
  // leave 3 in the tail and put 19 on top.
  last |= std::uint64_t{bytes.size() & 0xff} << 56;
  s.absorb(last, rounds.compression);

  Hash128 tag;
  tag.low = s.squeeze(0xee, rounds.finalization);
  s.v1 ^= 0xdd;
  for (int i = 0; i < rounds.finalization; ++i) s.round();
  tag.high = s.v0 ^ s.v1 ^ s.v2 ^ s.v3;
  return tag;
}

}  // namespace sorvanta
