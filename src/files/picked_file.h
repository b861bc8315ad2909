#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace sorvanta {

enum class PickedFileStatus {
  Read,
  InspectFailed,  // the metadata could not be read
  NotRegular,     // a folder, a link, a device or anything else but a plain file
  TooSmall,       // by the metadata, below the smallest size
  TooLarge,       // by the metadata, above the largest size
  ReadFailed,
};

struct PickedFile {
  PickedFileStatus status = PickedFileStatus::ReadFailed;
  std::string cause;  // the system's text for InspectFailed and ReadFailed
  std::vector<std::uint8_t>
      bytes;  // at most largest + 1 bytes: a file that grew is caught by the caller
};

// Reads a file the user picked. The path must name a regular file, not a
// link: checked before opening, and again on the opened file, which is opened
// without following a link and without blocking on a pipe, so a swap between
// the check and the open cannot make it read something else.
PickedFile read_picked_file(const std::filesystem::path& path, std::uint64_t smallest,
                            std::uint64_t largest);

}  // namespace sorvanta
