#include "shell/perfect_hash.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "shell/siphash.h"

namespace sorvanta {
namespace {

std::vector<std::string> numbered_keys(const std::string& prefix, int count) {
  std::vector<std::string> keys;
  for (int i = 0; i < count; ++i) keys.push_back(prefix + std::to_string(i) + ".js");
  return keys;
}

TEST(PerfectHash, SendsEveryKeyToItsOwnSlot) {
  const std::vector<std::vector<std::string>> key_sets = {
      {"/index.html"},
      {"/index.html", "/brand-mark.png"},
      numbered_keys("/assets/index-", 36),
      numbered_keys("/genre-previews/", 48),
  };
  for (const auto& keys : key_sets) {
    auto hash = build_perfect_hash(keys);
    ASSERT_TRUE(hash.ok()) << keys.size() << " keys: " << hash.error();
    std::set<std::size_t> slots;
    for (const std::string& key : keys) {
      std::size_t slot = perfect_hash_slot(*hash, key, keys.size());
      EXPECT_LT(slot, keys.size());
      slots.insert(slot);
    }
    EXPECT_EQ(slots.size(), keys.size()) << keys.size() << " keys";
  }
}

TEST(PerfectHash, SameKeysGiveTheSameTable) {
  const auto keys = numbered_keys("/assets/index-", 36);
  auto first = build_perfect_hash(keys);
  auto second = build_perfect_hash(keys);
  ASSERT_TRUE(first.ok() && second.ok());
  EXPECT_EQ(first->key, second->key);
  for (std::size_t i = 0; i < 8; ++i) {
    EXPECT_EQ(first->displacements[i].d1, second->displacements[i].d1);
    EXPECT_EQ(first->displacements[i].d2, second->displacements[i].d2);
  }
}

TEST(PerfectHash, RefusesARepeatedKey) {
  const std::vector<std::string> keys = {"/a.js", "/b.js", "/a.js"};
  auto hash = build_perfect_hash(keys);
  ASSERT_FALSE(hash.ok());
  EXPECT_EQ(hash.error(), "the key set holds a key twice");
}

TEST(PerfectHash, SlotFollowsTheDisplacementRule) {
  // g (upper half of the low word) picks the pair; the slot is
  // (d2 + f1 * d1 + f2) mod 2^32 mod N, f1 and f2 the low halves of the words.
  const std::string key = "/assets/index-CIG4sWJi.js";
  PerfectHash hash;
  hash.key = 0x1234567890abcdefULL;
  Hash128 h = siphash128(key, 0, hash.key, SipRounds{1, 3});
  const auto g = static_cast<std::uint32_t>(h.low >> 32);
  const auto f1 = static_cast<std::uint32_t>(h.low);
  const auto f2 = static_cast<std::uint32_t>(h.high);
  hash.displacements[g % 8] = {0xfffffff1u, 0xfffffff3u};
  const std::uint32_t mixed = 0xfffffff3u + f1 * 0xfffffff1u + f2;
  EXPECT_EQ(perfect_hash_slot(hash, key, 36), mixed % 36);
}

}  // namespace
}  // namespace sorvanta
