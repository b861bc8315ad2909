#pragma once

#include <cstdint>
#include <span>

#include "core/outcome.h"
#include "files/image_pixels.h"

namespace sorvanta {

// Pixels as stored plus the orientation the picture asks to be shown in.
struct DecodedImage {
  Image image;
  int orientation = 1;
};

// Each decoder checks the stored dimensions and the decoded size against the
// upload limits before it decodes a single pixel. Every failure reads
// "SORVANTA_INVALID_IMAGE"; the library's own message is not kept.
Outcome<DecodedImage> decode_jpeg(std::span<const std::uint8_t> bytes);
Outcome<DecodedImage> decode_png(std::span<const std::uint8_t> bytes);
// An animated WebP gives its first frame.
Outcome<DecodedImage> decode_webp(std::span<const std::uint8_t> bytes);

}  // namespace sorvanta
