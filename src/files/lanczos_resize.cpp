/*
 * Resizes an image by taking weighted averages of nearby source samples, first along rows and then
 * down columns. The public overloads settle the sample type and channel count, then resize_with
 * builds one weight table per axis. Values stay in float through both passes and become samples
 * again only at the end. Source and target sizes must be at least 1, since the ratios, the window
 * clamping and the row cache depend on it.
 */
#include "files/lanczos_resize.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <numbers>
#include <vector>

namespace sorvanta {
namespace {

constexpr double kLobes = 3.0;

// Divides by x, so x must not be zero; lanczos3 answers that case itself before calling.
double sinc(double x) {
  double px = std::numbers::pi * x;
  return std::sin(px) / px;
}

// The weight for a distance x from the centre: 1 at the centre, 0 from three units outwards, and
// negative in places between.
double lanczos3(double x) {
  if (x == 0.0) return 1.0;
  if (std::abs(x) >= kLobes) return 0.0;
  return sinc(x) * sinc(x / kLobes);
}

// For each output position: the first source position it reads and the
// normalised weights of the run of source positions from there.
struct FilterTable {
  std::vector<std::uint32_t> first;
  std::vector<std::uint32_t> count;
  std::vector<float> weights;  // `stride` slots per output position
  std::size_t stride = 0;
};

// Builds the weights for one axis. For 100 source and 50 target positions the ratio is 2, the
// support 6 and the stride 14; output 10 is centred at 21, so it reads source positions 15 to 26
// with 12 weights.
FilterTable filter_table(std::uint32_t source, std::uint32_t target) {
  double ratio = static_cast<double>(source) / target;
  // Shrinking widens the kernel by the ratio so that no source sample is skipped; enlarging keeps
  // it at three source positions on each side.
  double scale = std::max(ratio, 1.0);
  double support = kLobes * scale;
  FilterTable table;
  // Room for both halves of the window plus the outward rounding at its two ends.
  table.stride = static_cast<std::size_t>(std::ceil(support)) * 2 + 2;
  table.first.resize(target);
  table.count.resize(target);
  table.weights.assign(table.stride * target, 0.0f);
  std::vector<double> raw(table.stride);
  for (std::uint32_t i = 0; i < target; ++i) {
    // Positions are measured at sample centres, hence the half added here and again for each
    // source position below.
    double center = (i + 0.5) * ratio;
    auto left = static_cast<std::int64_t>(std::floor(center - support));
    auto right = static_cast<std::int64_t>(std::ceil(center + support));
    // Near the edges the window is cut to the picture, but it keeps at least one source position.
    left = std::clamp<std::int64_t>(left, 0, source - 1);
    right = std::clamp<std::int64_t>(right, left + 1, source);
    auto n = static_cast<std::size_t>(
        std::min<std::int64_t>(right - left, static_cast<std::int64_t>(table.stride)));
    double sum = 0.0;
    for (std::size_t k = 0; k < n; ++k) {
      raw[k] = lanczos3((static_cast<double>(left) + k + 0.5 - center) / scale);
      sum += raw[k];
    }
    float* w = &table.weights[i * table.stride];
    for (std::size_t k = 0; k < n; ++k) {
      // Dividing by the sum makes the weights add up to 1, so a flat colour stays flat even where
      // the window was cut. A zero sum would give no usable weights, so the first position then
      // takes everything.
      w[k] = static_cast<float>(sum != 0.0 ? raw[k] / sum : (k == 0 ? 1.0 : 0.0));
    }
    table.first[i] = static_cast<std::uint32_t>(left);
    table.count[i] = static_cast<std::uint32_t>(n);
  }
  return table;
}

template <class Sample, int Channels>
void filter_row_across(const Sample* in, float* out, const FilterTable& table,
                       std::uint32_t width) {
  for (std::uint32_t x = 0; x < width; ++x) {
    const float* w = &table.weights[x * table.stride];
    const Sample* src = in + std::size_t{table.first[x]} * Channels;
    float acc[Channels] = {};
    for (std::uint32_t k = 0; k < table.count[x]; ++k) {
      for (int c = 0; c < Channels; ++c) acc[c] += w[k] * static_cast<float>(src[k * Channels + c]);
    }
    for (int c = 0; c < Channels; ++c) out[std::size_t{x} * Channels + c] = acc[c];
  }
}

// Negative weights can push a sum outside the sample range, so it is clamped before the cast.
// Adding a half makes the truncating cast round: 99.6 becomes 100.1 and then 100, while 255
// becomes 255.5 and still fits as 255.
template <class Sample>
Sample to_sample(float value) {
  constexpr float top = static_cast<float>(std::numeric_limits<Sample>::max());
  return static_cast<Sample>(std::clamp(value, 0.0f, top) + 0.5f);
}

template <class Sample, int Channels>
Pixels<Sample> resize_with(const Pixels<Sample>& in, std::uint32_t width, std::uint32_t height) {
  FilterTable across = filter_table(in.width, width);
  FilterTable down = filter_table(in.height, height);
  auto out = blank_pixels<Sample>(width, height, Channels);
  std::size_t row_floats = std::size_t{width} * Channels;

  // Rows filtered across, cached by source row; a window never exceeds the cache.
  std::size_t slots = *std::max_element(down.count.begin(), down.count.end());
  // Source row r lives in slot r % slots. A window is a run of at most that many consecutive rows,
  // so two rows of one window never share a slot. With 12 slots, row 27 replaces row 15; windows
  // only move down, so row 15 is not needed again.
  std::vector<float> cache(slots * row_floats);
  // Signed 64-bit, so that -1 can mean an empty slot without matching any 32-bit row number.
  std::vector<std::int64_t> cached_row(slots, -1);
  std::vector<float> acc(row_floats);

  for (std::uint32_t y = 0; y < height; ++y) {
    std::fill(acc.begin(), acc.end(), 0.0f);
    const float* w = &down.weights[y * down.stride];
    for (std::uint32_t k = 0; k < down.count[y]; ++k) {
      std::uint32_t source_row = down.first[y] + k;
      std::size_t slot = source_row % slots;
      float* row = &cache[slot * row_floats];
      if (cached_row[slot] != source_row) {
        filter_row_across<Sample, Channels>(&in.samples[source_row * in.row_length()], row, across,
                                            width);
        cached_row[slot] = source_row;
      }
      for (std::size_t i = 0; i < row_floats; ++i) acc[i] += w[k] * row[i];
    }
    Sample* target = &out.samples[y * out.row_length()];
    for (std::size_t i = 0; i < row_floats; ++i) target[i] = to_sample<Sample>(acc[i]);
  }
  return out;
}

}  // namespace

template <class Sample>
Pixels<Sample> resize_lanczos3(const Pixels<Sample>& pixels, std::uint32_t width,
                               std::uint32_t height) {
  switch (pixels.channels) {
    case 1:
      return resize_with<Sample, 1>(pixels, width, height);
    case 2:
      return resize_with<Sample, 2>(pixels, width, height);
    case 3:
      return resize_with<Sample, 3>(pixels, width, height);
    // Any count other than 1, 2 or 3 is read as four interleaved channels.
    default:
      return resize_with<Sample, 4>(pixels, width, height);
  }
}

// The template body is visible only here, so both sample types are instantiated for other callers
// to link against.
template Pixels<std::uint8_t> resize_lanczos3(const Pixels<std::uint8_t>&, std::uint32_t,
                                              std::uint32_t);
template Pixels<std::uint16_t> resize_lanczos3(const Pixels<std::uint16_t>&, std::uint32_t,
                                               std::uint32_t);

Image resize_lanczos3(const Image& image, std::uint32_t width, std::uint32_t height) {
  // The inner call passes a Pixels and not an Image, so it selects the template and does not
  // recurse.
  return std::visit(
      [&](const auto& pixels) -> Image { return resize_lanczos3(pixels, width, height); }, image);
}

}  // namespace sorvanta
