#pragma once
// Pictures made in the test itself: encoders for PNG (with an eXIf chunk),
// JPEG (with EXIF and colour-profile segments) and WebP (with an EXIF chunk),
// and EXIF blocks that carry one orientation.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "files/image_pixels.h"

namespace sorvanta::testing {

using Bytes = std::vector<std::uint8_t>;

// A TIFF-structured EXIF block whose first directory holds the orientation.
Bytes exif_with_orientation(int orientation, bool big_endian = false);

Bytes encode_png(const Pixels<std::uint8_t>& pixels, const Bytes& exif = {});
Bytes encode_png16(const Pixels<std::uint16_t>& pixels);
// A PNG that holds only its header: the stated size, no pixel data.
Bytes png_header_only(std::uint32_t width, std::uint32_t height);

struct JpegExtras {
  Bytes exif;        // written as an APP1 "Exif" segment
  bool icc = false;  // adds a small APP2 "ICC_PROFILE" segment
};
// Grey (1 channel) or RGB (3 channels).
Bytes encode_jpeg(const Pixels<std::uint8_t>& pixels, int quality = 90,
                  const JpegExtras& extras = {});

// Lossless WebP of RGBA pixels, in the extended format with an EXIF chunk when given.
Bytes encode_webp(const Pixels<std::uint8_t>& rgba, const Bytes& exif = {});

// Decodes a JPEG the code under test produced.
Pixels<std::uint8_t> decode_jpeg_pixels(const Bytes& jpeg);

// Flat colour, and noise from a fixed seed.
Pixels<std::uint8_t> flat(std::uint32_t width, std::uint32_t height, int channels,
                          std::uint8_t value);
Pixels<std::uint8_t> noise(std::uint32_t width, std::uint32_t height, int channels,
                           std::uint32_t seed = 7);

}  // namespace sorvanta::testing
