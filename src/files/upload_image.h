#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "core/outcome.h"
#include "files/image_pixels.h"

namespace sorvanta {

struct PixelSize {
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  bool operator==(const PixelSize&) const = default;
};

// The size a picture is scaled to so its longer side is at most 2048, aspect
// kept; may come out one pixel short (3000 × 1001 gives 2047 × 683).
PixelSize fit_longest_side(PixelSize size);

// One shrink step between quality ladders: each side times 0.8, at least 1.
PixelSize shrink_step(PixelSize size);

// The quality ladder (85 down to 40) against a size target, shrinking by 0.8
// per side between passes, at most three times and only while the longer side
// is at least 641 pixels. Answers the first encoding under the target.
Outcome<std::vector<std::uint8_t>> encode_within(RgbImage rgb, std::size_t target);

// Turns a picked picture (its bytes and its lower-case extension) into a
// baseline JPEG under 2 MiB, upright, at most 2048 pixels on its longer side,
// flattened onto white and free of metadata. Failures are the upload codes
// "SORVANTA_IMAGE_TOO_LARGE", "SORVANTA_INVALID_IMAGE" and
// "SORVANTA_IMAGE_COMPRESSION_FAILED". Slow on large pictures: never call it
// on the main thread.
Outcome<std::vector<std::uint8_t>> prepare_upload_image(std::span<const std::uint8_t> bytes,
                                                        std::string_view extension);

}  // namespace sorvanta
