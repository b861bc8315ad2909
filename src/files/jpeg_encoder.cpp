// JPEG encoding on libjpeg; fatal library errors leave run_encode by longjmp,
// so that function owns no C++ objects of its own.
#include "files/jpeg_encoder.h"

#include <csetjmp>
#include <cstdlib>

#include "files/jpeg_errors.h"

namespace sorvanta {
namespace {

struct JpegEncode {
  const RgbImage* rgb = nullptr;
  int quality = 0;
  jpeg_compress_struct info{};
  JpegErrors errors{};
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
};

bool run_encode(JpegEncode* job) {
  if (setjmp(job->errors.jump) != 0) return false;
  jpeg_create_compress(&job->info);
  jpeg_mem_dest(&job->info, &job->buffer, &job->size);
  job->info.image_width = job->rgb->width;
  job->info.image_height = job->rgb->height;
  job->info.input_components = 3;
  job->info.in_color_space = JCS_RGB;
  jpeg_set_defaults(&job->info);
  jpeg_set_quality(&job->info, job->quality, TRUE);
  job->info.optimize_coding = TRUE;
  job->info.dct_method = JDCT_ISLOW;
  jpeg_start_compress(&job->info, TRUE);
  std::size_t stride = job->rgb->row_length();
  while (job->info.next_scanline < job->info.image_height) {
    // libjpeg's row type is not const, but the encoder only reads it.
    auto* row = const_cast<JSAMPLE*>(&job->rgb->samples[job->info.next_scanline * stride]);
    jpeg_write_scanlines(&job->info, &row, 1);
  }
  jpeg_finish_compress(&job->info);
  return true;
}

}  // namespace

Outcome<std::vector<std::uint8_t>> encode_baseline_jpeg(const RgbImage& rgb, int quality) {
  JpegEncode job;
  job.rgb = &rgb;
  job.quality = quality;
  job.info.err = jpeg_error_manager(job.errors);
  bool encoded = run_encode(&job);
  jpeg_destroy_compress(&job.info);
  std::vector<std::uint8_t> bytes;
  if (encoded) bytes.assign(job.buffer, job.buffer + job.size);
  std::free(job.buffer);
  if (!encoded) return fail("SORVANTA_IMAGE_COMPRESSION_FAILED");
  return bytes;
}

}  // namespace sorvanta
