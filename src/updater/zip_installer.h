#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "core/outcome.h"

namespace sorvanta {

// Takes the one installer (".exe" or ".msi") out of a ZIP archive. The whole
// archive is refused when any entry has an absolute path, a ".." component,
// is a link, is encrypted or claims more than `size_limit` bytes, and the
// installer is refused when its content differs from its declared size or CRC.
Outcome<std::vector<std::uint8_t>> extract_zip_installer(std::span<const std::uint8_t> archive,
                                                         std::uint64_t size_limit);

}  // namespace sorvanta
