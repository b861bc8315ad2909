// PNG decoding on libpng, which reports fatal errors by longjmp: the decoding
// steps run in one function that owns no C++ objects of its own.
#include <png.h>

#include <bit>
#include <csetjmp>
#include <cstring>
#include <new>
#include <vector>

#include "files/exif_orientation.h"
#include "files/image_decoders.h"
#include "files/image_limits.h"

namespace sorvanta {
namespace {

struct PngDecode {
  std::span<const std::uint8_t> input;
  std::size_t position = 0;
  png_structp png = nullptr;
  png_infop info = nullptr;
  int bit_depth = 8;
  int channels = 0;
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  std::vector<std::uint8_t> samples8;
  std::vector<std::uint16_t> samples16;
  std::vector<png_bytep> rows;
  int orientation = 1;
};

void read_from_memory(png_structp png, png_bytep out, png_size_t length) {
  auto* job = static_cast<PngDecode*>(png_get_io_ptr(png));
  if (length > job->input.size() - job->position) png_error(png, "truncated");
  std::memcpy(out, job->input.data() + job->position, length);
  job->position += length;
}

void drop_warning(png_structp, png_const_charp) {}

[[noreturn]] void leave_on_error(png_structp png, png_const_charp) { png_longjmp(png, 1); }

int orientation_from_exif(PngDecode* job) {
  png_uint_32 length = 0;
  png_bytep exif = nullptr;
  if (png_get_eXIf_1(job->png, job->info, &length, &exif) == 0 || exif == nullptr) return 1;
  return exif_orientation({exif, length});
}

// Expands palettes, low bit depths and transparency keys so every picture
// arrives as 8- or 16-bit grey or colour, with alpha when it has any.
void request_plain_samples(png_structp png, png_infop info) {
  int color_type = png_get_color_type(png, info);
  if (color_type == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
  if (color_type == PNG_COLOR_TYPE_GRAY && png_get_bit_depth(png, info) < 8) {
    png_set_expand_gray_1_2_4_to_8(png);
  }
  if (png_get_valid(png, info, PNG_INFO_tRNS) != 0) png_set_tRNS_to_alpha(png);
  if (png_get_bit_depth(png, info) == 16 && std::endian::native == std::endian::little) {
    png_set_swap(png);
  }
  png_set_interlace_handling(png);
  png_read_update_info(png, info);
}

bool run_decode(PngDecode* job) {
  if (setjmp(png_jmpbuf(job->png)) != 0) return false;
  png_set_read_fn(job->png, job, read_from_memory);
  png_set_user_limits(job->png, 0x7fffffff, 0x7fffffff);
  png_set_chunk_malloc_max(job->png, kDecoderMemoryLimit);
  png_read_info(job->png, job->info);
  job->width = png_get_image_width(job->png, job->info);
  job->height = png_get_image_height(job->png, job->info);
  if (!dimensions_allowed(job->width, job->height)) return false;
  job->orientation = orientation_from_exif(job);
  request_plain_samples(job->png, job->info);
  job->channels = png_get_channels(job->png, job->info);
  job->bit_depth = png_get_bit_depth(job->png, job->info);
  int sample_bytes = job->bit_depth == 16 ? 2 : 1;
  if (!decoded_size_allowed(job->width, job->height, job->channels, sample_bytes)) return false;
  std::size_t row_bytes = png_get_rowbytes(job->png, job->info);
  if (row_bytes !=
      std::size_t{job->width} * static_cast<std::size_t>(job->channels * sample_bytes)) {
    return false;
  }
  // libpng writes 16-bit samples straight into their final storage, in host order.
  png_bytep base = nullptr;
  if (sample_bytes == 2) {
    job->samples16.resize(row_bytes / 2 * job->height);
    base = reinterpret_cast<png_bytep>(job->samples16.data());
  } else {
    job->samples8.resize(row_bytes * job->height);
    base = job->samples8.data();
  }
  job->rows.resize(job->height);
  for (std::uint32_t y = 0; y < job->height; ++y) job->rows[y] = base + y * row_bytes;
  png_read_image(job->png, job->rows.data());
  return true;
}

Image to_image(PngDecode& job) {
  if (job.bit_depth == 16) {
    return Pixels<std::uint16_t>{job.width, job.height, job.channels, std::move(job.samples16)};
  }
  return Pixels<std::uint8_t>{job.width, job.height, job.channels, std::move(job.samples8)};
}

}  // namespace

Outcome<DecodedImage> decode_png(std::span<const std::uint8_t> bytes) {
  PngDecode job;
  job.input = bytes;
  job.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, leave_on_error, drop_warning);
  if (job.png == nullptr) return fail(kInvalidImage);
  job.info = png_create_info_struct(job.png);
  // Running out of memory for the pixels is a picture that cannot be decoded;
  // the library's own allocations are released below either way.
  bool decoded = false;
  try {
    decoded = job.info != nullptr && run_decode(&job);
  } catch (const std::bad_alloc&) {
    decoded = false;
  }
  png_destroy_read_struct(&job.png, &job.info, nullptr);
  if (!decoded) return fail(kInvalidImage);
  job.rows.clear();
  Image image = to_image(job);
  return DecodedImage{std::move(image), job.orientation};
}

}  // namespace sorvanta
