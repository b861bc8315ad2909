#pragma once

#include <cstdint>
#include <vector>

#include "core/outcome.h"
#include "files/image_pixels.h"

namespace sorvanta {

// A baseline JPEG of the given quality (1..100) with no metadata beyond the
// JFIF header: no EXIF, no colour profile.
Outcome<std::vector<std::uint8_t>> encode_baseline_jpeg(const RgbImage& rgb, int quality);

}  // namespace sorvanta
