/*
 * Builds an asset table in memory for tests: each file is compressed with Brotli, a perfect hash
 * is made over the keys, and each entry goes into the slot the hash gives its key. The entries
 * point into streams owned by the fixture, so it must outlive the tables taken from it.
 */
#pragma once

#include <brotli/encode.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "shell/asset_table.h"

namespace sorvanta {

// A small asset table built in memory the way the build builds the real one.
class AssetFixture {
 public:
  // `files` as key -> decoded bytes; `damaged` keys get a stream that does
  // not decode.
  explicit AssetFixture(std::vector<std::pair<std::string, std::string>> files,
                        std::vector<std::string> damaged = {}) {
    for (auto& [key, bytes] : files) {
      keys_.push_back(key);
      bool broken = std::find(damaged.begin(), damaged.end(), key) != damaged.end();
      streams_.push_back(broken ? std::string("\x1b\xff\xff\xff garbage") : compress(bytes));
    }
    auto hash = build_perfect_hash(keys_);
    hash_ = *hash;
    entries_.resize(keys_.size());
    // Runs after all streams are stored. Adding one later could move the short strings and leave
    // earlier entries pointing at freed memory.
    for (std::size_t i = 0; i < keys_.size(); ++i) {
      entries_[perfect_hash_slot(hash_, keys_[i], keys_.size())] = {
          keys_[i],
          {reinterpret_cast<const std::uint8_t*>(streams_[i].data()), streams_[i].size()}};
    }
  }

  AssetTable table() const { return {hash_, entries_}; }

  static std::string compress(const std::string& bytes) {
    std::string out(BrotliEncoderMaxCompressedSize(bytes.size()) + 64, '\0');
    std::size_t size = out.size();
    // "size" goes in as the room available and comes back as the length written, which the resize
    // below then applies.
    BrotliEncoderCompress(5, BROTLI_DEFAULT_WINDOW, BROTLI_MODE_GENERIC, bytes.size(),
                          reinterpret_cast<const std::uint8_t*>(bytes.data()), &size,
                          reinterpret_cast<std::uint8_t*>(out.data()));
    out.resize(size);
    return out;
  }

 private:
  std::vector<std::string> keys_;
  std::vector<std::string> streams_;
  PerfectHash hash_;
  std::vector<AssetEntry> entries_;
};

}  // namespace sorvanta
