#pragma once

#include <cstdint>
#include <string_view>

namespace sorvanta {

// The 128-bit output variant of SipHash: `low` is the first 64-bit word of
// the tag (its bytes 0-7 in little-endian order), `high` the second.
struct Hash128 {
  std::uint64_t low = 0;
  std::uint64_t high = 0;
};

struct SipRounds {
  int compression = 1;
  int finalization = 3;
};

// SipHash with 128-bit output over the bytes as given (no length prefix).
// The asset table uses 1 compression and 3 finalization rounds.
Hash128 siphash128(std::string_view bytes, std::uint64_t k0, std::uint64_t k1,
                   SipRounds rounds = {});

}  // namespace sorvanta
