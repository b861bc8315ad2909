/*
 * Gives n distinct keys n slots without a collision, and finds a key's slot again with one hash.
 * build_perfect_hash draws hash keys in a fixed order and hands each to try_key, which spreads the
 * texts over eight buckets and searches a displacement pair for each non-empty one.
 * perfect_hash_slot repeats the same arithmetic, so a change to the hashing or the bucket count
 * makes tables already built unreadable.
 */
#include "shell/perfect_hash.h"

#include <algorithm>
#include <numeric>
#include <optional>
#include <vector>

#include "shell/siphash.h"

namespace sorvanta {
namespace {

struct KeyHashes {
  std::uint32_t g;
  std::uint32_t f1;
  std::uint32_t f2;
};

KeyHashes hashes_of(std::uint64_t key, std::string_view text) {
  Hash128 h = siphash128(text, 0, key, SipRounds{1, 3});
  return {static_cast<std::uint32_t>(h.low >> 32), static_cast<std::uint32_t>(h.low),
          static_cast<std::uint32_t>(h.high)};
}

std::size_t slot_for(const KeyHashes& h, Displacement d, std::size_t slot_count) {
  std::uint32_t mixed = d.d2 + h.f1 * d.d1 + h.f2;  // wraps mod 2^32 by design
  // With f1 = 5, f2 = 3 and displacement {2, 1}, mixed is 1 + 10 + 3 = 14, which is slot 0 of 7.
  // slot_count must not be zero.
  return mixed % slot_count;
}

// Displacement pairs tried per bucket before the hash key is changed.
constexpr std::uint32_t kMaxD1 = 1024;
// Hash keys tried before giving up; distinct keys are placed long before.
constexpr int kMaxKeys = 256;

std::uint64_t next_key(std::uint64_t& state) {
  // splitmix64: a fixed, well-spread sequence of candidate keys.
  state += 0x9e3779b97f4a7c15ULL;
  std::uint64_t z = state;
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}

std::optional<PerfectHash> try_key(std::uint64_t key, std::span<const std::string> keys) {
  const std::size_t n = keys.size();
  PerfectHash result;
  result.key = key;
  std::vector<KeyHashes> hashes;
  std::array<std::vector<std::size_t>, 8> buckets;
  for (std::size_t i = 0; i < n; ++i) {
    hashes.push_back(hashes_of(key, keys[i]));
    buckets[hashes.back().g % 8].push_back(i);
  }
  std::array<std::size_t, 8> order;
  std::iota(order.begin(), order.end(), 0);
  // Large buckets go first, while many slots are free; ties keep their index order, so the result
  // is repeatable.
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    return buckets[a].size() > buckets[b].size();
  });

  std::vector<bool> taken(n, false);
  for (std::size_t bucket : order) {
    const auto& members = buckets[bucket];
    if (members.empty()) continue;
    bool placed = false;
    for (std::uint32_t d1 = 0; d1 < kMaxD1 && !placed; ++d1) {
      for (std::uint32_t d2 = 0; d2 < n && !placed; ++d2) {
        Displacement d{d1, d2};
        std::vector<std::size_t> slots;
        for (std::size_t member : members) {
          std::size_t slot = slot_for(hashes[member], d, n);
          // Members of one bucket must not share a slot either. Stopping early leaves slots
          // shorter than members, which rejects the pair.
          if (taken[slot] || std::find(slots.begin(), slots.end(), slot) != slots.end()) break;
          slots.push_back(slot);
        }
        if (slots.size() != members.size()) continue;
        // Slots are claimed only once the whole bucket fits, so a rejected pair leaves nothing to
        // undo.
        for (std::size_t slot : slots) taken[slot] = true;
        result.displacements[bucket] = d;
        placed = true;
      }
    }
    if (!placed) return std::nullopt;
  }
  return result;
}

}  // namespace

std::size_t perfect_hash_slot(const PerfectHash& hash, std::string_view text,
                              std::size_t slot_count) {
  KeyHashes h = hashes_of(hash.key, text);
  return slot_for(h, hash.displacements[h.g % 8], slot_count);
}

Outcome<PerfectHash> build_perfect_hash(std::span<const std::string> keys) {
  std::vector<std::string_view> sorted(keys.begin(), keys.end());
  std::sort(sorted.begin(), sorted.end());
  // Equal texts hash alike under each hash key, so no attempt could separate them.
  if (std::adjacent_find(sorted.begin(), sorted.end()) != sorted.end()) {
    return fail("the key set holds a key twice");
  }
  std::uint64_t state = 0;
  for (int attempt = 0; attempt < kMaxKeys; ++attempt) {
    // An empty key set succeeds at once, but its table has no slot to look up.
    if (auto found = try_key(next_key(state), keys)) return *found;
  }
  return fail("no perfect hash found for the key set");
}

}  // namespace sorvanta
