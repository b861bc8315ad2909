/*
 * Decodes a WebP picture to 8-bit pixels and reads its EXIF orientation. The header is read and
 * the size limits are applied before a pixel buffer is allocated. An animation is then reduced to
 * its first frame as RGBA, while a still picture is decoded straight into the output as RGB or
 * RGBA. The demuxer and the animation decoder sit in unique_ptrs, so early returns free them too.
 */
#include <webp/decode.h>
#include <webp/demux.h>

#include <cstring>
#include <memory>
#include <new>

#include "files/exif_orientation.h"
#include "files/image_decoders.h"
#include "files/image_limits.h"

namespace sorvanta {
namespace {

struct DemuxDeleter {
  void operator()(WebPDemuxer* d) const { WebPDemuxDelete(d); }
};
struct AnimDecoderDeleter {
  void operator()(WebPAnimDecoder* d) const { WebPAnimDecoderDelete(d); }
};

// Answers 1, the upright orientation, when the data cannot be demuxed or has no EXIF chunk, so
// missing metadata does not fail the decode.
int orientation_of(const WebPData& data) {
  std::unique_ptr<WebPDemuxer, DemuxDeleter> demux(WebPDemux(&data));
  if (!demux) return 1;
  WebPChunkIterator chunk;
  int orientation = 1;
  // Chunks are numbered from 1. The iterator is filled only when the chunk is found, so it is read
  // and released inside this branch.
  if (WebPDemuxGetChunk(demux.get(), "EXIF", 1, &chunk) != 0) {
    orientation = exif_orientation_after_marker({chunk.chunk.bytes, chunk.chunk.size});
    WebPDemuxReleaseChunkIterator(&chunk);
  }
  return orientation;
}

Outcome<Image> first_frame(const WebPData& data, std::uint32_t width, std::uint32_t height) {
  WebPAnimDecoderOptions options;
  // Zero means that the header and the linked library disagree on their interface version.
  if (WebPAnimDecoderOptionsInit(&options) == 0) return fail(kInvalidImage);
  options.color_mode = MODE_RGBA;
  options.use_threads = 0;
  std::unique_ptr<WebPAnimDecoder, AnimDecoderDeleter> decoder(WebPAnimDecoderNew(&data, &options));
  if (!decoder) return fail(kInvalidImage);
  WebPAnimInfo info;
  // The canvas must match the size that passed the limits, because the copy below takes width ×
  // height × 4 bytes from it.
  if (WebPAnimDecoderGetInfo(decoder.get(), &info) == 0 || info.canvas_width != width ||
      info.canvas_height != height) {
    return fail(kInvalidImage);
  }
  std::uint8_t* frame = nullptr;
  int timestamp = 0;
  if (WebPAnimDecoderGetNext(decoder.get(), &frame, &timestamp) == 0) return fail(kInvalidImage);
  auto out = blank_pixels<std::uint8_t>(width, height, 4);
  // The frame belongs to the decoder and goes away with it, so the pixels are copied out.
  std::memcpy(out.samples.data(), frame, out.samples.size());
  return Image{std::move(out)};
}

Outcome<Image> still_frame(std::span<const std::uint8_t> bytes, std::uint32_t width,
                           std::uint32_t height, bool alpha) {
  auto out = blank_pixels<std::uint8_t>(width, height, alpha ? 4 : 3);
  int stride = static_cast<int>(out.row_length());
  std::uint8_t* decoded = alpha ? WebPDecodeRGBAInto(bytes.data(), bytes.size(), out.samples.data(),
                                                     out.samples.size(), stride)
                                : WebPDecodeRGBInto(bytes.data(), bytes.size(), out.samples.data(),
                                                    out.samples.size(), stride);
  if (decoded == nullptr) return fail(kInvalidImage);
  return Image{std::move(out)};
}

}  // namespace

Outcome<DecodedImage> decode_webp(std::span<const std::uint8_t> bytes) {
  WebPBitstreamFeatures features;
  if (WebPGetFeatures(bytes.data(), bytes.size(), &features) != VP8_STATUS_OK) {
    return fail(kInvalidImage);
  }
  if (features.width <= 0 || features.height <= 0) return fail(kInvalidImage);
  auto width = static_cast<std::uint32_t>(features.width);
  auto height = static_cast<std::uint32_t>(features.height);
  // An animation counts as having alpha because its frame comes out as RGBA, so its size is tested
  // with four channels.
  bool alpha = features.has_alpha != 0 || features.has_animation != 0;
  if (!dimensions_allowed(width, height) ||
      !decoded_size_allowed(width, height, alpha ? 4 : 3, 1)) {
    return fail(kInvalidImage);
  }
  WebPData data{bytes.data(), bytes.size()};
  int orientation = orientation_of(data);
  // Running out of memory for the pixels is a picture that cannot be decoded.
  Outcome<Image> image = fail(kInvalidImage);
  try {
    image = features.has_animation != 0 ? first_frame(data, width, height)
                                        : still_frame(bytes, width, height, alpha);
  } catch (const std::bad_alloc&) {
    image = fail(kInvalidImage);
  }
  if (!image) return image.failure();
  return DecodedImage{std::move(image).value(), orientation};
}

}  // namespace sorvanta
