#pragma once

#include <cstddef>
#include <cstdint>
#include <variant>
#include <vector>

namespace sorvanta {

// Interleaved samples, row after row, in the decoder's own layout: 1 (grey),
// 2 (grey, alpha), 3 (RGB) or 4 (RGBA) channels of 8- or 16-bit values.
template <class Sample>
struct Pixels {
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  int channels = 0;
  std::vector<Sample> samples;

  std::size_t row_length() const { return std::size_t{width} * static_cast<std::size_t>(channels); }
};

using Image = std::variant<Pixels<std::uint8_t>, Pixels<std::uint16_t>>;

// 8-bit RGB with no alpha: what the JPEG encoder takes.
using RgbImage = Pixels<std::uint8_t>;

template <class Sample>
Pixels<Sample> blank_pixels(std::uint32_t width, std::uint32_t height, int channels) {
  Pixels<Sample> out{width, height, channels, {}};
  out.samples.resize(std::size_t{width} * height * static_cast<std::size_t>(channels));
  return out;
}

inline std::uint32_t image_width(const Image& image) {
  return std::visit([](const auto& p) { return p.width; }, image);
}

inline std::uint32_t image_height(const Image& image) {
  return std::visit([](const auto& p) { return p.height; }, image);
}

}  // namespace sorvanta
