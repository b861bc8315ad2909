/*
 * Unpacks one installer from a ZIP archive held in memory. The search starts at the end of the
 * archive, where the end record gives the place of the central directory, and the directory gives
 * each entry's sizes, checksum and local header offset. The whole directory is checked before
 * anything is unpacked, so one refused entry stops the extraction even when it is not the
 * installer. The chosen entry is then copied or inflated into a new buffer. All reads go through
 * one Reader, whose number helpers rely on the caller having checked the range.
 */
#include "updater/zip_installer.h"

#include <zlib.h>

#include <algorithm>
#include <cctype>
#include <optional>
#include <string_view>

#include "core/ascii_text.h"

namespace sorvanta {
namespace {

constexpr std::uint32_t kEndOfDirectory = 0x06054b50;
constexpr std::uint32_t kDirectoryEntry = 0x02014b50;
constexpr std::uint32_t kLocalHeader = 0x04034b50;
constexpr std::uint32_t kUnixLinkType = 0120000;
constexpr std::uint32_t kUnixTypeMask = 0170000;

struct Reader {
  std::span<const std::uint8_t> bytes;
  // Compares with the space left after `at` instead of adding, so a huge length cannot wrap. With
  // 100 bytes, at 90 and length 20, the test 20 <= 10 fails.
  bool fits(std::uint64_t at, std::uint64_t length) const {
    return at <= bytes.size() && length <= bytes.size() - at;
  }
  std::uint16_t u16(std::uint64_t at) const {
    return static_cast<std::uint16_t>(bytes[at] | (bytes[at + 1] << 8));
  }
  std::uint32_t u32(std::uint64_t at) const {
    // The upper half is widened first, because a 16-bit value promotes to int and its top bit
    // would be shifted into the sign.
    return static_cast<std::uint32_t>(u16(at)) | (static_cast<std::uint32_t>(u16(at + 2)) << 16);
  }
};

struct Entry {
  std::string name;
  std::uint16_t flags = 0;
  std::uint16_t method = 0;
  std::uint32_t crc = 0;
  std::uint32_t compressed = 0;
  std::uint32_t size = 0;
  std::uint32_t local_offset = 0;
  std::uint32_t external = 0;
};

bool unsafe_name(std::string_view name) {
  if (name.empty() || name.front() == '/' || name.front() == '\\') return true;
  if (name.size() >= 2 && name[1] == ':') return true;  // a drive letter
  if (name.find('\0') != std::string_view::npos) return true;
  std::size_t start = 0;
  // Both separators split the name, so "a\..\b" is refused, while "a..b" passes because only a
  // whole component counts.
  while (start <= name.size()) {
    std::size_t end = name.find_first_of("/\\", start);
    if (end == std::string_view::npos) end = name.size();
    if (name.substr(start, end - start) == "..") return true;
    start = end + 1;
  }
  return false;
}

bool ends_with_any_case(std::string_view name, std::string_view ending) {
  // The size test comes first: for a name shorter than the ending, the subtraction would wrap and
  // substr would throw.
  return name.size() >= ending.size() &&
         equals_ignoring_ascii_case(name.substr(name.size() - ending.size()), ending);
}

std::optional<std::uint64_t> find_end_of_directory(const Reader& zip) {
  if (zip.bytes.size() < 22) return std::nullopt;
  const std::uint64_t last = zip.bytes.size() - 22;
  const std::uint64_t first = last > 65535 ? last - 65535 : 0;
  // The record is 22 bytes plus a comment of up to 65535, so the search runs backwards from `last`
  // down to and including `first`. The comment must end exactly at the last byte; a matching
  // signature alone is not enough.
  for (std::uint64_t at = last + 1; at-- > first;) {
    if (zip.u32(at) == kEndOfDirectory && at + 22 + zip.u16(at + 20) == zip.bytes.size()) {
      return at;
    }
  }
  return std::nullopt;
}

Outcome<std::vector<Entry>> read_directory(const Reader& zip, std::uint64_t size_limit) {
  auto end = find_end_of_directory(zip);
  if (!end) return fail("not a ZIP archive");
  const std::uint64_t at_end = *end;
  const std::uint16_t count = zip.u16(at_end + 10);
  const std::uint32_t directory_size = zip.u32(at_end + 12);
  std::uint64_t at = zip.u32(at_end + 16);
  // Refuses archives split over several disks and the all-ones values by which ZIP refers to Zip64
  // records.
  if (zip.u16(at_end + 4) != 0 || zip.u16(at_end + 6) != 0 || count != zip.u16(at_end + 8) ||
      count == 0xFFFF || at == 0xFFFFFFFF || !zip.fits(at, directory_size)) {
    return fail("unsupported ZIP layout");
  }
  std::vector<Entry> entries;
  for (std::uint16_t i = 0; i < count; ++i) {
    if (!zip.fits(at, 46) || zip.u32(at) != kDirectoryEntry) return fail("broken ZIP directory");
    Entry entry;
    entry.flags = zip.u16(at + 8);
    entry.method = zip.u16(at + 10);
    entry.crc = zip.u32(at + 16);
    entry.compressed = zip.u32(at + 20);
    entry.size = zip.u32(at + 24);
    const std::uint16_t name_length = zip.u16(at + 28);
    const std::uint16_t extra_length = zip.u16(at + 30);
    const std::uint16_t comment_length = zip.u16(at + 32);
    entry.external = zip.u32(at + 38);
    entry.local_offset = zip.u32(at + 42);
    if (!zip.fits(at + 46, name_length)) return fail("broken ZIP directory");
    entry.name.assign(reinterpret_cast<const char*>(zip.bytes.data() + at + 46), name_length);
    if (unsafe_name(entry.name)) return fail("unsafe ZIP entry name");
    // The upper 16 bits hold the Unix mode when the archive was made on such a system. A mode of
    // 0120777 masks to 0120000, a symbolic link.
    if (((entry.external >> 16) & kUnixTypeMask) == kUnixLinkType)
      return fail("ZIP entry is a link");
    if ((entry.flags & 0x1) != 0) return fail("encrypted ZIP entry");
    if (entry.size > size_limit || entry.compressed == 0xFFFFFFFF || entry.size == 0xFFFFFFFF) {
      return fail("ZIP entry too large");
    }
    entries.push_back(std::move(entry));
    // The three lengths may lead past the end of the archive; the fits() call of the next round
    // catches that.
    at += 46ULL + name_length + extra_length + comment_length;
  }
  return entries;
}

Outcome<std::vector<std::uint8_t>> inflate_entry(const Reader& zip, const Entry& entry) {
  const std::uint64_t at = entry.local_offset;
  if (!zip.fits(at, 30) || zip.u32(at) != kLocalHeader) return fail("broken ZIP entry");
  // The lengths come from the local header, since its extra field may differ in length from the
  // one in the directory.
  const std::uint64_t data = at + 30 + zip.u16(at + 26) + zip.u16(at + 28);
  if (!zip.fits(data, entry.compressed)) return fail("broken ZIP entry");
  std::span<const std::uint8_t> input = zip.bytes.subspan(data, entry.compressed);
  std::vector<std::uint8_t> output(entry.size);
  if (entry.method == 0) {
    if (entry.compressed != entry.size) return fail("broken ZIP entry");
    std::copy(input.begin(), input.end(), output.begin());
  } else if (entry.method == 8) {
    z_stream stream{};
    // Negative window bits select raw deflate data, which is how ZIP stores it, without a zlib
    // header or trailer.
    if (inflateInit2(&stream, -MAX_WBITS) != Z_OK) return fail("inflate unavailable");
    stream.next_in = const_cast<Bytef*>(input.data());
    stream.avail_in = static_cast<uInt>(input.size());
    stream.next_out = output.data();
    stream.avail_out = static_cast<uInt>(output.size());
    int result = inflate(&stream, Z_FINISH);
    // A stream that wants more room than declared is refused, not grown.
    const bool complete = result == Z_STREAM_END && stream.total_out == entry.size;
    inflateEnd(&stream);
    if (!complete) return fail("ZIP entry differs from its declared size");
  } else {
    return fail("unsupported ZIP compression");
  }
  if (crc32(0L, output.data(), static_cast<uInt>(output.size())) != entry.crc) {
    return fail("ZIP entry checksum mismatch");
  }
  return output;
}

}  // namespace

Outcome<std::vector<std::uint8_t>> extract_zip_installer(std::span<const std::uint8_t> archive,
                                                         std::uint64_t size_limit) {
  const Reader zip{archive};
  auto entries = read_directory(zip, size_limit);
  if (!entries) return entries.failure();
  const Entry* installer = nullptr;
  for (const Entry& entry : *entries) {
    if (entry.name.ends_with('/')) continue;
    if (ends_with_any_case(entry.name, ".exe") || ends_with_any_case(entry.name, ".msi")) {
      if (installer != nullptr) return fail("more than one installer in the ZIP archive");
      // Points into `entries`, which is not changed afterwards, so the pointer stays valid through
      // inflate_entry.
      installer = &entry;
    }
  }
  if (installer == nullptr) return fail("no installer in the ZIP archive");
  return inflate_entry(zip, *installer);
}

}  // namespace sorvanta
