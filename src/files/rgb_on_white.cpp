/*
 * Converts pictures of one to four channels to 8-bit RGB in two passes: every sample layout is
 * first brought to RGBA, then blended over white. Each pass fills a new buffer and leaves its
 * input untouched.
 */
#include "files/rgb_on_white.h"

#include <cstddef>

namespace sorvanta {
namespace {

std::uint8_t to_8_bit(std::uint8_t value) { return value; }
// Adding 32767 rounds to nearest: 128 becomes 0, 129 becomes 1 and 65535 becomes 255.
std::uint8_t to_8_bit(std::uint16_t value) {
  return static_cast<std::uint8_t>((value * 255u + 32767u) / 65535u);
}

template <class Sample>
Pixels<std::uint8_t> to_rgba8(const Pixels<Sample>& in) {
  auto out = blank_pixels<std::uint8_t>(in.width, in.height, 4);
  std::size_t count = std::size_t{in.width} * in.height;
  auto channels = static_cast<std::size_t>(in.channels);
  bool grey = in.channels <= 2;
  // Two channels are grey with alpha, four are RGB with alpha; alpha is the last sample.
  bool alpha = in.channels == 2 || in.channels == 4;
  for (std::size_t i = 0; i < count; ++i) {
    const Sample* p = &in.samples[i * channels];
    std::uint8_t* q = &out.samples[i * 4];
    q[0] = to_8_bit(p[0]);
    q[1] = grey ? q[0] : to_8_bit(p[1]);
    q[2] = grey ? q[0] : to_8_bit(p[2]);
    q[3] = alpha ? to_8_bit(p[channels - 1]) : 255;
  }
  return out;
}

}  // namespace

RgbImage flatten_on_white(const Pixels<std::uint8_t>& rgba) {
  auto out = blank_pixels<std::uint8_t>(rgba.width, rgba.height, 3);
  std::size_t count = std::size_t{rgba.width} * rgba.height;
  for (std::size_t i = 0; i < count; ++i) {
    const std::uint8_t* p = &rgba.samples[i * 4];
    unsigned a = p[3];
    for (std::size_t c = 0; c < 3; ++c) {
      // Alpha 255 keeps the channel and alpha 0 gives 255. Black at alpha 128 gives (0 + 32385 +
      // 127) / 255 = 127.
      out.samples[i * 3 + c] =
          static_cast<std::uint8_t>((p[c] * a + 255u * (255u - a) + 127u) / 255u);
    }
  }
  return out;
}

RgbImage image_to_rgb_on_white(const Image& image) {
  return std::visit([](const auto& pixels) { return flatten_on_white(to_rgba8(pixels)); }, image);
}

}  // namespace sorvanta
