#pragma once

#include <cstdint>
#include <span>

namespace sorvanta {

// The orientation tag (1..8) of a TIFF-structured EXIF block, read from its
// first image directory. A block that is damaged, lacks the tag or holds a
// value outside 1..8 reads as 1: such a picture is shown as stored.
int exif_orientation(std::span<const std::uint8_t> tiff);

// The same for an EXIF block that may start with the "Exif\0\0" marker that
// JPEG APP1 segments (and some WebP writers) put in front of the TIFF header.
int exif_orientation_after_marker(std::span<const std::uint8_t> block);

}  // namespace sorvanta
