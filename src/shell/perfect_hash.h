#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "core/outcome.h"

namespace sorvanta {

struct Displacement {
  std::uint32_t d1 = 0;
  std::uint32_t d2 = 0;
};

// A perfect hash over a fixed key set, chosen at build time: SipHash-1-3
// (128-bit output, k0 = 0, k1 = `key`) picks one of eight displacement pairs,
// which spreads the keys over distinct slots.
struct PerfectHash {
  std::uint64_t key = 0;
  std::array<Displacement, 8> displacements{};
};

// The slot of `text` in a table of `slot_count` slots (slot_count > 0).
std::size_t perfect_hash_slot(const PerfectHash& hash, std::string_view text,
                              std::size_t slot_count);

// Searches a hash key and displacements that send every key to its own slot.
// The search is deterministic, so the same keys always give the same table.
Outcome<PerfectHash> build_perfect_hash(std::span<const std::string> keys);

}  // namespace sorvanta
