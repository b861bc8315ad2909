/*
 * Builds image files in memory for tests, from pixel buffers or by hand where a library would not
 * produce the wanted bytes. PNG and JPEG go row by row through libpng and libjpeg, and WebP is
 * encoded by libwebp and then rewrapped when EXIF is given. The byte helpers at the top serve the
 * hand-built parts: the EXIF block, the bare PNG header and the WebP container. An EXIF block made
 * here can be passed to any of the encoders that take one.
 */
#include "files/test_images.h"

#include <png.h>
#include <webp/encode.h>

#include <csetjmp>
#include <cstring>
#include <random>
#include <stdexcept>

// clang-format off
#include <cstdio>
#include <jpeglib.h>
// clang-format on

#include "files/image_decoders.h"

namespace sorvanta::testing {
namespace {

// Appends the high byte first when `big` is set: 42 becomes 00 2A, otherwise 2A 00.
void put16(Bytes& out, std::uint16_t v, bool big) {
  if (big) {
    out.push_back(static_cast<std::uint8_t>(v >> 8));
    out.push_back(static_cast<std::uint8_t>(v));
  } else {
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
  }
}

// Picks which half goes first and lets put16 order the bytes within it, so 8 becomes 00 00 00 08
// or 08 00 00 00.
void put32(Bytes& out, std::uint32_t v, bool big) {
  put16(out, static_cast<std::uint16_t>(big ? v >> 16 : v), big);
  put16(out, static_cast<std::uint16_t>(big ? v : v >> 16), big);
}

void put32le(Bytes& out, std::uint32_t v) { put32(out, v, false); }

void append(Bytes& out, const std::string& text) {
  out.insert(out.end(), text.begin(), text.end());
}

// libpng calls this with each run of finished bytes; the io pointer is the vector registered
// through png_set_write_fn.
void write_to_bytes(png_structp png, png_bytep data, png_size_t length) {
  auto* out = static_cast<Bytes*>(png_get_io_ptr(png));
  out->insert(out->end(), data, data + length);
}

void flush_nothing(png_structp) {}

template <class Sample>
Bytes encode_png_any(const Pixels<Sample>& pixels, const Bytes& exif) {
  // Indexed by channel count, 1 to 4; the leading 0 only fills the slot for zero channels.
  static const int kTypes[] = {0, PNG_COLOR_TYPE_GRAY, PNG_COLOR_TYPE_GRAY_ALPHA,
                               PNG_COLOR_TYPE_RGB, PNG_COLOR_TYPE_RGBA};
  Bytes out;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  if (setjmp(png_jmpbuf(png))) throw std::runtime_error("png encoding failed");
  png_set_write_fn(png, &out, write_to_bytes, flush_nothing);
  png_set_compression_level(png, 1);
  // The sample type decides the bit depth: 8 for uint8_t, 16 for uint16_t.
  png_set_IHDR(png, info, pixels.width, pixels.height, sizeof(Sample) * 8, kTypes[pixels.channels],
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  // The eXIf chunk has to be set on `info` before png_write_info, which writes the chunks that
  // precede the pixels.
  if (!exif.empty()) {
    png_set_eXIf_1(png, info, static_cast<png_uint_32>(exif.size()),
                   const_cast<png_bytep>(exif.data()));
  }
  png_write_info(png, info);
  // PNG stores 16-bit samples with the high byte first, so the rows of a little-endian host are
  // swapped while they are written.
  if (sizeof(Sample) == 2) png_set_swap(png);
  for (std::uint32_t y = 0; y < pixels.height; ++y) {
    auto* row =
        reinterpret_cast<png_bytep>(const_cast<Sample*>(&pixels.samples[y * pixels.row_length()]));
    png_write_row(png, row);
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return out;
}

// Computes the CRC-32 that PNG uses, one bit at a time and without a table, over the bytes from
// index `from` to the end.
std::uint32_t crc_of(const Bytes& bytes, std::size_t from) {
  std::uint32_t crc = 0xFFFFFFFFu;
  for (std::size_t i = from; i < bytes.size(); ++i) {
    crc ^= bytes[i];
    // `0u - (crc & 1u)` is all ones when the low bit is set and zero otherwise, so the polynomial
    // is mixed in without a branch.
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

}  // namespace

// The result is 38 bytes: an 8-byte header, a 2-byte entry count, two 12-byte entries and a 4-byte
// link. The orientation value sits at offset 30. It is not range-checked, so a test can also store
// a value outside 1 to 8.
Bytes exif_with_orientation(int orientation, bool big_endian) {
  Bytes out;
  append(out, big_endian ? "MM" : "II");
  put16(out, 42, big_endian);
  // Offset of the first directory, counted from the byte-order mark; 8 places it right after this
  // header.
  put32(out, 8, big_endian);
  put16(out, 2, big_endian);  // two entries: a resolution unit, then the orientation
  put16(out, 0x0128, big_endian);
  put16(out, 3, big_endian);
  put32(out, 1, big_endian);
  put16(out, 2, big_endian);
  put16(out, 0, big_endian);
  put16(out, 0x0112, big_endian);
  put16(out, 3, big_endian);
  put32(out, 1, big_endian);
  // A 16-bit value fills the first two of the four value bytes in either byte order, so it is
  // written as put16 plus padding. A put32 would misplace it in the big-endian form.
  put16(out, static_cast<std::uint16_t>(orientation), big_endian);
  put16(out, 0, big_endian);
  // A zero link says that no further directory follows.
  put32(out, 0, big_endian);
  return out;
}

Bytes encode_png(const Pixels<std::uint8_t>& pixels, const Bytes& exif) {
  return encode_png_any(pixels, exif);
}

Bytes encode_png16(const Pixels<std::uint16_t>& pixels) { return encode_png_any(pixels, {}); }

Bytes png_header_only(std::uint32_t width, std::uint32_t height) {
  Bytes out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  // Holds the chunk type and data together because the CRC covers both, while the length field
  // counts the data alone.
  Bytes chunk;
  append(chunk, "IHDR");
  put32(chunk, width, true);
  put32(chunk, height, true);
  // Bit depth 8, greyscale, then the default compression and filter methods and no interlacing.
  chunk.insert(chunk.end(), {8, 0, 0, 0, 0});
  put32(out, 13, true);
  out.insert(out.end(), chunk.begin(), chunk.end());
  put32(out, crc_of(chunk, 0), true);
  // With IEND the file is 8 + 25 + 12 = 45 bytes long; zeros then fill it up to 64.
  Bytes end;
  append(end, "IEND");
  put32(out, 0, true);
  out.insert(out.end(), end.begin(), end.end());
  put32(out, crc_of(end, 0), true);
  while (out.size() < 64) out.push_back(0);
  return out;
}

Bytes encode_jpeg(const Pixels<std::uint8_t>& pixels, int quality, const JpegExtras& extras) {
  jpeg_compress_struct info{};
  jpeg_error_mgr errors{};
  // The error manager must be in place before jpeg_create_compress, which may already report
  // through it.
  info.err = jpeg_std_error(&errors);
  jpeg_create_compress(&info);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  // libjpeg allocates the output itself; `buffer` and `size` are final only after
  // jpeg_finish_compress, and the caller frees the buffer.
  jpeg_mem_dest(&info, &buffer, &size);
  info.image_width = pixels.width;
  info.image_height = pixels.height;
  info.input_components = pixels.channels;
  info.in_color_space = pixels.channels == 1 ? JCS_GRAYSCALE : JCS_RGB;
  // The defaults depend on in_color_space, so that is set first; the quality comes after them
  // because they would reset it.
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, quality, TRUE);
  jpeg_start_compress(&info, TRUE);
  // Extra markers are accepted only between jpeg_start_compress and the first scanline.
  if (!extras.exif.empty()) {
    Bytes app1;
    // The explicit length keeps the two zero bytes, at which a plain C string would stop.
    append(app1, std::string("Exif\0\0", 6));
    app1.insert(app1.end(), extras.exif.begin(), extras.exif.end());
    jpeg_write_marker(&info, JPEG_APP0 + 1, app1.data(), static_cast<unsigned>(app1.size()));
  }
  if (extras.icc) {
    Bytes app2;
    // The 14 bytes are the zero-terminated name and then "segment 1 of 1"; 128 zero bytes stand in
    // as the profile.
    append(app2, std::string("ICC_PROFILE\0\x01\x01", 14));
    app2.resize(app2.size() + 128, 0);
    jpeg_write_marker(&info, JPEG_APP0 + 2, app2.data(), static_cast<unsigned>(app2.size()));
  }
  for (std::uint32_t y = 0; y < pixels.height; ++y) {
    auto* row = const_cast<JSAMPLE*>(&pixels.samples[y * pixels.row_length()]);
    jpeg_write_scanlines(&info, &row, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  Bytes out(buffer, buffer + size);
  std::free(buffer);
  return out;
}

Bytes encode_webp(const Pixels<std::uint8_t>& rgba, const Bytes& exif) {
  std::uint8_t* encoded = nullptr;
  std::size_t size = WebPEncodeLosslessRGBA(rgba.samples.data(), static_cast<int>(rgba.width),
                                            static_cast<int>(rgba.height),
                                            static_cast<int>(rgba.row_length()), &encoded);
  if (size == 0) throw std::runtime_error("webp encoding failed");
  Bytes simple(encoded, encoded + size);
  WebPFree(encoded);
  if (exif.empty()) return simple;

  // RIFF header, VP8X (EXIF flag set), the image's own VP8L chunk, then EXIF.
  Bytes image_chunk(simple.begin() + 12, simple.end());
  Bytes body;
  append(body, "WEBP");
  append(body, "VP8X");
  // The VP8X payload is 10 bytes: one of flags, three reserved, and three each for width and
  // height.
  put32le(body, 10);
  body.push_back(0x08 | 0x10);  // EXIF and alpha
  body.insert(body.end(), {0, 0, 0});
  // The canvas size is stored minus one in 24 bits, low byte first, so a width of 64 is written as
  // 3F 00 00.
  std::uint32_t w = rgba.width - 1;
  std::uint32_t h = rgba.height - 1;
  body.insert(body.end(), {static_cast<std::uint8_t>(w), static_cast<std::uint8_t>(w >> 8),
                           static_cast<std::uint8_t>(w >> 16), static_cast<std::uint8_t>(h),
                           static_cast<std::uint8_t>(h >> 8), static_cast<std::uint8_t>(h >> 16)});
  body.insert(body.end(), image_chunk.begin(), image_chunk.end());
  append(body, "EXIF");
  put32le(body, static_cast<std::uint32_t>(exif.size()));
  body.insert(body.end(), exif.begin(), exif.end());
  // RIFF chunks start on even offsets; the padding byte is not counted in the chunk's own size but
  // is counted in the RIFF size.
  if (exif.size() % 2 == 1) body.push_back(0);
  Bytes out;
  append(out, "RIFF");
  put32le(out, static_cast<std::uint32_t>(body.size()));
  out.insert(out.end(), body.begin(), body.end());
  return out;
}

// Throws when decoding fails, and std::get throws as well if the decoded image does not hold 8-bit
// samples.
Pixels<std::uint8_t> decode_jpeg_pixels(const Bytes& jpeg) {
  Outcome<DecodedImage> decoded = decode_jpeg(jpeg);
  if (!decoded) throw std::runtime_error("output is not a JPEG");
  return std::get<Pixels<std::uint8_t>>(decoded->image);
}

// Every channel gets the same value, alpha included, so four channels at 90 give a partly
// transparent grey.
Pixels<std::uint8_t> flat(std::uint32_t width, std::uint32_t height, int channels,
                          std::uint8_t value) {
  auto out = blank_pixels<std::uint8_t>(width, height, channels);
  std::memset(out.samples.data(), value, out.samples.size());
  return out;
}

Pixels<std::uint8_t> noise(std::uint32_t width, std::uint32_t height, int channels,
                           std::uint32_t seed) {
  auto out = blank_pixels<std::uint8_t>(width, height, channels);
  std::mt19937 random(seed);
  // Takes the top byte of each draw directly. The mt19937 sequence is fixed by the C++ standard,
  // so a seed gives the same picture with every standard library, which a distribution would not
  // guarantee.
  for (std::uint8_t& s : out.samples) s = static_cast<std::uint8_t>(random() >> 24);
  return out;
}

}  // namespace sorvanta::testing
