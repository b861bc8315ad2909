/*
 * Finds an embedded file with one hash and one key comparison.
 */
#include "shell/asset_table.h"

namespace sorvanta {

std::optional<std::span<const std::uint8_t>> find_asset(const AssetTable& table,
                                                        std::string_view key) {
  if (table.slots.empty()) return std::nullopt;
  const AssetEntry& entry = table.slots[perfect_hash_slot(table.hash, key, table.slots.size())];
  // An unknown key also hashes to some slot, so only this comparison tells it apart.
  if (entry.key != key) return std::nullopt;
  return entry.brotli;
}

}  // namespace sorvanta
