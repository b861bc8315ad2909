// JPEG decoding on libjpeg. The library reports fatal errors by calling back,
// so the decoding steps run in one function that owns no C++ objects of its
// own and is left with longjmp on error.
#include <csetjmp>
#include <cstring>
#include <new>
#include <vector>

#include "files/exif_orientation.h"
#include "files/image_decoders.h"
#include "files/image_limits.h"
#include "files/jpeg_errors.h"

namespace sorvanta {
namespace {

struct JpegDecode {
  std::span<const std::uint8_t> input;
  jpeg_decompress_struct info{};
  JpegErrors errors{};
  Pixels<std::uint8_t> pixels;
  std::vector<JSAMPROW> rows;
  bool cmyk = false;
  int orientation = 1;
};

int orientation_from_markers(jpeg_decompress_struct& info) {
  for (jpeg_saved_marker_ptr m = info.marker_list; m != nullptr; m = m->next) {
    if (m->marker != JPEG_APP0 + 1 || m->data_length < 6) continue;
    if (std::memcmp(m->data, "Exif\0\0", 6) != 0) continue;
    return exif_orientation_after_marker({m->data, m->data_length});
  }
  return 1;
}

// Adobe writes CMYK inverted; without its marker the values are plain ink amounts.
void cmyk_to_rgb(Pixels<std::uint8_t>& pixels, bool inverted) {
  std::size_t count = std::size_t{pixels.width} * pixels.height;
  std::vector<std::uint8_t> rgb(count * 3);
  for (std::size_t i = 0; i < count; ++i) {
    const std::uint8_t* p = &pixels.samples[i * 4];
    unsigned k = inverted ? p[3] : 255u - p[3];
    for (int c = 0; c < 3; ++c) {
      unsigned ink = inverted ? p[c] : 255u - p[c];
      rgb[i * 3 + static_cast<std::size_t>(c)] = static_cast<std::uint8_t>((ink * k + 127) / 255);
    }
  }
  pixels.channels = 3;
  pixels.samples = std::move(rgb);
}

// Answers false when the picture is refused or broken.
bool run_decode(JpegDecode* job) {
  if (setjmp(job->errors.jump) != 0) return false;
  jpeg_create_decompress(&job->info);
  job->info.mem->max_memory_to_use = static_cast<long>(kDecoderMemoryLimit);
  jpeg_mem_src(&job->info, job->input.data(), static_cast<unsigned long>(job->input.size()));
  jpeg_save_markers(&job->info, JPEG_APP0 + 1, 0xFFFF);
  if (jpeg_read_header(&job->info, TRUE) != JPEG_HEADER_OK) return false;
  if (!dimensions_allowed(job->info.image_width, job->info.image_height)) return false;
  job->orientation = orientation_from_markers(job->info);

  J_COLOR_SPACE stored = job->info.jpeg_color_space;
  if (stored == JCS_GRAYSCALE) {
    job->info.out_color_space = JCS_GRAYSCALE;
  } else if (stored == JCS_CMYK || stored == JCS_YCCK) {
    job->info.out_color_space = JCS_CMYK;
    job->cmyk = true;
  } else {
    job->info.out_color_space = JCS_RGB;
  }
  jpeg_start_decompress(&job->info);
  Pixels<std::uint8_t>& p = job->pixels;
  p.width = job->info.output_width;
  p.height = job->info.output_height;
  p.channels = job->info.output_components;
  if (!decoded_size_allowed(p.width, p.height, p.channels, 1)) return false;
  p.samples.resize(p.row_length() * p.height);
  job->rows.resize(p.height);
  for (std::uint32_t y = 0; y < p.height; ++y) job->rows[y] = &p.samples[y * p.row_length()];
  while (job->info.output_scanline < job->info.output_height) {
    jpeg_read_scanlines(&job->info, &job->rows[job->info.output_scanline],
                        job->info.output_height - job->info.output_scanline);
  }
  jpeg_finish_decompress(&job->info);
  return true;
}

}  // namespace

Outcome<DecodedImage> decode_jpeg(std::span<const std::uint8_t> bytes) {
  JpegDecode job;
  job.input = bytes;
  job.info.err = jpeg_error_manager(job.errors);
  // Running out of memory for the pixels is a picture that cannot be decoded;
  // the library's own allocations are released below either way.
  bool decoded = false;
  try {
    decoded = run_decode(&job);
  } catch (const std::bad_alloc&) {
    decoded = false;
  }
  bool inverted = job.info.saw_Adobe_marker;
  jpeg_destroy_decompress(&job.info);
  if (!decoded) return fail(kInvalidImage);
  if (job.cmyk) cmyk_to_rgb(job.pixels, inverted);
  return DecodedImage{std::move(job.pixels), job.orientation};
}

}  // namespace sorvanta
