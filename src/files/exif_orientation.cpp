/*
 * Finds the orientation in EXIF data by walking the TIFF structure: byte-order mark, the number
 * 42, the offset of the first directory, then its entries. TiffReader holds the bytes and their
 * order; its u16 and u32 do not check bounds, so has() must succeed for a range before it is read.
 * Whatever fails along the way ends in 1.
 */
#include "files/exif_orientation.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace sorvanta {
namespace {

constexpr std::uint16_t kOrientationTag = 0x0112;
constexpr std::uint16_t kShortType = 3;
constexpr std::array<std::uint8_t, 6> kExifMarker = {'E', 'x', 'i', 'f', 0, 0};

struct TiffReader {
  std::span<const std::uint8_t> data;
  bool big_endian = false;

  bool has(std::size_t offset, std::size_t length) const {
    // Compares by subtraction because offset + length could overflow; the first test keeps the
    // subtraction from wrapping.
    return offset <= data.size() && length <= data.size() - offset;
  }
  std::uint16_t u16(std::size_t at) const {
    return big_endian ? static_cast<std::uint16_t>(data[at] << 8 | data[at + 1])
                      : static_cast<std::uint16_t>(data[at + 1] << 8 | data[at]);
  }
  std::uint32_t u32(std::size_t at) const {
    std::uint32_t high = u16(at);
    std::uint32_t low = u16(at + 2);
    return big_endian ? (high << 16 | low) : (low << 16 | high);
  }
};

}  // namespace

int exif_orientation(std::span<const std::uint8_t> tiff) {
  TiffReader reader{tiff};
  if (!reader.has(0, 8)) return 1;
  if (tiff[0] == 'M' && tiff[1] == 'M') {
    reader.big_endian = true;
  } else if (!(tiff[0] == 'I' && tiff[1] == 'I')) {
    return 1;
  }
  if (reader.u16(2) != 42) return 1;
  std::size_t directory = reader.u32(4);
  if (!reader.has(directory, 2)) return 1;
  std::size_t entries = reader.u16(directory);
  for (std::size_t i = 0; i < entries; ++i) {
    // Entries of 12 bytes follow the two-byte count: with the directory at 8, they start at 10,
    // 22, 34. The count comes from the file, so each entry is checked before use.
    std::size_t entry = directory + 2 + i * 12;
    if (!reader.has(entry, 12)) return 1;
    if (reader.u16(entry) != kOrientationTag) continue;
    if (reader.u16(entry + 2) != kShortType || reader.u32(entry + 4) != 1) return 1;
    // A single short is stored in the first two bytes of the four-byte value field, in either byte
    // order.
    int value = reader.u16(entry + 8);
    return value >= 1 && value <= 8 ? value : 1;
  }
  return 1;
}

int exif_orientation_after_marker(std::span<const std::uint8_t> block) {
  if (block.size() >= kExifMarker.size() &&
      std::equal(kExifMarker.begin(), kExifMarker.end(), block.begin())) {
    block = block.subspan(kExifMarker.size());
  }
  return exif_orientation(block);
}

}  // namespace sorvanta
