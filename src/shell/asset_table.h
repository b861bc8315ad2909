#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "shell/perfect_hash.h"

namespace sorvanta {

// One file of the built front end, stored Brotli-compressed under its path
// ("/index.html", "/assets/index-<hash>.js", ...).
struct AssetEntry {
  std::string_view key;
  std::span<const std::uint8_t> brotli;
};

// The files laid out by a perfect hash: `slots[perfect_hash_slot(key)]`.
struct AssetTable {
  PerfectHash hash;
  std::span<const AssetEntry> slots;
};

// The compressed stream stored under exactly `key`, if any.
std::optional<std::span<const std::uint8_t>> find_asset(const AssetTable& table,
                                                        std::string_view key);

// The front end compiled into this executable (generated at build time).
const AssetTable& embedded_assets();

}  // namespace sorvanta
