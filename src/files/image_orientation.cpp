/*
 * Produces an upright copy of a picture by asking, for each output pixel, which stored pixel
 * belongs there. Going from output to source fills every output position exactly once.
 * apply_orientation filters the value and picks the sample type, so reorient only sees 2 to 8.
 */
#include "files/image_orientation.h"

#include <algorithm>
#include <cstddef>

namespace sorvanta {
namespace {

struct Source {
  std::uint32_t x;
  std::uint32_t y;
};

// Where the upright pixel (x, y) lies in the stored picture of size w × h.
Source stored_position(int orientation, std::uint32_t x, std::uint32_t y, std::uint32_t w,
                       std::uint32_t h) {
  switch (orientation) {
    case 2:
      return {w - 1 - x, y};
    case 3:
      return {w - 1 - x, h - 1 - y};
    case 4:
      return {x, h - 1 - y};
    case 5:
      return {y, x};
    case 6:
      // With a stored picture of 3 × 2, the upright one is 2 × 3, and its top left pixel (0, 0)
      // comes from (0, 1), the stored bottom left.
      return {y, h - 1 - x};
    case 7:
      return {w - 1 - y, h - 1 - x};
    case 8:
      return {w - 1 - y, x};
    default:
      return {x, y};
  }
}

template <class Sample>
Pixels<Sample> reorient(const Pixels<Sample>& in, int orientation) {
  bool swaps = orientation >= 5;
  std::uint32_t out_w = swaps ? in.height : in.width;
  std::uint32_t out_h = swaps ? in.width : in.height;
  auto out = blank_pixels<Sample>(out_w, out_h, in.channels);
  auto channels = static_cast<std::size_t>(in.channels);
  for (std::uint32_t y = 0; y < out_h; ++y) {
    Sample* row = &out.samples[y * out.row_length()];
    for (std::uint32_t x = 0; x < out_w; ++x) {
      Source s = stored_position(orientation, x, y, in.width, in.height);
      // Offsets count samples, not bytes or pixels, hence the factor of channels on x.
      const Sample* from = &in.samples[s.y * in.row_length() + s.x * channels];
      std::copy_n(from, channels, row + x * channels);
    }
  }
  return out;
}

}  // namespace

Image apply_orientation(Image image, int orientation) {
  // Orientation 1 and values out of range return the picture as it came, without building a second
  // buffer.
  if (orientation < 2 || orientation > 8) return image;
  return std::visit([&](const auto& pixels) -> Image { return reorient(pixels, orientation); },
                    image);
}

}  // namespace sorvanta
