#pragma once

#include <cstddef>
#include <cstdint>

namespace sorvanta {

// Bounds on what an upload image may cost before any pixel is decoded.
inline constexpr std::size_t kLargestUploadInput = 10'485'760;
inline constexpr std::size_t kSmallestUploadInput = 64;
inline constexpr std::uint64_t kDecoderMemoryLimit = 536'870'912;
inline constexpr std::uint64_t kLargestPixelCount = 67'108'864;

inline constexpr char kInvalidImage[] = "SORVANTA_INVALID_IMAGE";
inline constexpr char kImageTooLarge[] = "SORVANTA_IMAGE_TOO_LARGE";
inline constexpr char kImageCompressionFailed[] = "SORVANTA_IMAGE_COMPRESSION_FAILED";

// Stored dimensions a decoder may go on with: no zero side, no more than the pixel limit.
inline bool dimensions_allowed(std::uint64_t width, std::uint64_t height) {
  return width != 0 && height != 0 && width * height <= kLargestPixelCount;
}

// Whether a decoded buffer of this shape stays within the decoder memory limit.
inline bool decoded_size_allowed(std::uint64_t width, std::uint64_t height, int channels,
                                 int bytes_per_sample) {
  return width * height * static_cast<std::uint64_t>(channels) *
             static_cast<std::uint64_t>(bytes_per_sample) <=
         kDecoderMemoryLimit;
}

}  // namespace sorvanta
