/*
 * Turns the bytes of a picture into a JPEG below a size target. The input passes a byte count
 * check and a signature check, is decoded, scaled, turned upright and flattened onto white. The
 * encoder then tries falling qualities, and when a whole ladder stays too large the pixels are
 * shrunk and the ladder starts again.
 */
#include "files/upload_image.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "files/image_decoders.h"
#include "files/image_limits.h"
#include "files/image_orientation.h"
#include "files/jpeg_encoder.h"
#include "files/lanczos_resize.h"
#include "files/rgb_on_white.h"

namespace sorvanta {
namespace {

constexpr std::uint32_t kLongestSide = 2048;
constexpr std::size_t kSizeTarget = 2'097'152;
constexpr std::array<int, 10> kQualityLadder = {85, 80, 75, 70, 65, 60, 55, 50, 45, 40};
// Three shrinks allow four passes of ten qualities, so at most 40 encodings.
constexpr int kShrinkSteps = 3;
constexpr double kShrinkFactor = 0.8;
constexpr std::uint32_t kSmallestShrinkableSide = 641;

enum class Format { Png, Jpeg, Webp, Unknown };

// Halves away from zero, clamped to the range of a side length.
std::uint32_t nearest(double value) {
  double rounded = std::round(value);
  // The clamp comes before the cast because converting a double outside the target range is
  // undefined.
  constexpr double top = std::numeric_limits<std::uint32_t>::max();
  return static_cast<std::uint32_t>(std::clamp(rounded, 0.0, top));
}

std::uint32_t at_least_one(std::uint32_t side) { return std::max<std::uint32_t>(side, 1); }

bool starts_with(std::span<const std::uint8_t> bytes, std::size_t offset, std::string_view text) {
  // The length test runs first, so short input answers false before an iterator could pass the
  // end. The cast below lets signature bytes such as 0x89 match where char is signed.
  return bytes.size() >= offset + text.size() &&
         std::equal(text.begin(), text.end(), bytes.begin() + static_cast<std::ptrdiff_t>(offset),
                    [](char a, std::uint8_t b) { return static_cast<std::uint8_t>(a) == b; });
}

// The extension names the format and the leading bytes must agree with it.
Format format_of(std::span<const std::uint8_t> bytes, std::string_view extension) {
  if (extension == "png") {
    return starts_with(bytes, 0, "\x89PNG\r\n\x1a\n") ? Format::Png : Format::Unknown;
  }
  if (extension == "jpg" || extension == "jpeg") {
    return starts_with(bytes, 0, "\xFF\xD8\xFF") ? Format::Jpeg : Format::Unknown;
  }
  if (extension == "webp") {
    // Bytes 4 to 7 hold the RIFF size, which varies from file to file, so they are not compared.
    return starts_with(bytes, 0, "RIFF") && starts_with(bytes, 8, "WEBP") ? Format::Webp
                                                                          : Format::Unknown;
  }
  return Format::Unknown;
}

Outcome<DecodedImage> decode(Format format, std::span<const std::uint8_t> bytes) {
  switch (format) {
    case Format::Png:
      return decode_png(bytes);
    case Format::Jpeg:
      return decode_jpeg(bytes);
    case Format::Webp:
      return decode_webp(bytes);
    case Format::Unknown:
      break;
  }
  return fail(kInvalidImage);
}

// Scales before turning: the filter is symmetric, so the result is the same as
// turning first, and the turn then copies at most 2048 × 2048 pixels.
Image upright_within_longest_side(DecodedImage decoded) {
  // EXIF orientations 5 to 8 include a quarter turn, so width and height trade places.
  bool swaps = decoded.orientation >= 5;
  PixelSize stored{image_width(decoded.image), image_height(decoded.image)};
  PixelSize upright = swaps ? PixelSize{stored.height, stored.width} : stored;
  PixelSize fitted = fit_longest_side(upright);
  Image image = std::move(decoded.image);
  if (fitted != upright) {
    // The resize works on the stored picture, so the fitted size is swapped back. A stored 4000 ×
    // 3000 with orientation 6 is 3000 × 4000 upright, fits as 1536 × 2048 and is resized to 2048 ×
    // 1536.
    PixelSize target = swaps ? PixelSize{fitted.height, fitted.width} : fitted;
    image = resize_lanczos3(image, target.width, target.height);
  }
  return apply_orientation(std::move(image), decoded.orientation);
}

}  // namespace

Outcome<std::vector<std::uint8_t>> encode_within(RgbImage rgb, std::size_t target) {
  for (int pass = 0;; ++pass) {
    for (int quality : kQualityLadder) {
      Outcome<std::vector<std::uint8_t>> encoded = encode_baseline_jpeg(rgb, quality);
      if (!encoded) return fail(kImageCompressionFailed);
      // An encoding of exactly the target size still counts as too large.
      if (encoded->size() < target) return encoded;
    }
    // Tested after the ladder, so the last shrunk picture also gets all ten qualities. A longer
    // side of 2048 goes through 1638, 1310 and 1048; one of 800 stops after 640.
    if (pass == kShrinkSteps || std::max(rgb.width, rgb.height) < kSmallestShrinkableSide) {
      return fail(kImageCompressionFailed);
    }
    PixelSize smaller = shrink_step({rgb.width, rgb.height});
    rgb = resize_lanczos3(rgb, smaller.width, smaller.height);
  }
}

PixelSize fit_longest_side(PixelSize size) {
  std::uint32_t longest = std::max(size.width, size.height);
  // A zero side is returned as it is, which also keeps the divisions below from dividing by zero.
  if (longest <= kLongestSide || size.width == 0 || size.height == 0) return size;
  double s = static_cast<double>(kLongestSide) / longest;
  std::uint32_t target_w = at_least_one(nearest(size.width * s));
  std::uint32_t target_h = at_least_one(nearest(size.height * s));
  // Rounding can give the sides different ratios, so the smaller one is applied to both. For 3000
  // × 1001 the targets are 2048 × 683 with ratios 0.68267 and 0.68232, and the second gives 2047 ×
  // 683.
  double r = std::min(static_cast<double>(target_w) / size.width,
                      static_cast<double>(target_h) / size.height);
  return {at_least_one(nearest(size.width * r)), at_least_one(nearest(size.height * r))};
}

PixelSize shrink_step(PixelSize size) {
  return {at_least_one(nearest(size.width * kShrinkFactor)),
          at_least_one(nearest(size.height * kShrinkFactor))};
}

Outcome<std::vector<std::uint8_t>> prepare_upload_image(std::span<const std::uint8_t> bytes,
                                                        std::string_view extension) {
  if (bytes.size() > kLargestUploadInput) return fail(kImageTooLarge);
  if (bytes.size() < kSmallestUploadInput) return fail(kInvalidImage);
  // An unknown format is not refused here; decode turns it into the invalid image failure.
  Format format = format_of(bytes, extension);
  Outcome<DecodedImage> decoded = decode(format, bytes);
  if (!decoded) return decoded.failure();
  Image image = upright_within_longest_side(std::move(decoded).value());
  return encode_within(image_to_rgb_on_white(image), kSizeTarget);
}

}  // namespace sorvanta
