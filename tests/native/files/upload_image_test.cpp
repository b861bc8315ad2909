/*
 * Follows an uploaded picture from its raw bytes to the JPEG that goes out. The PrepareUploadImage
 * tests drive the whole path, from the size, extension and pixel checks through decoding, turning
 * and scaling to the encoded result. They read that result back with decode_jpeg_pixels and,
 * because JPEG is lossy, compare sizes, block positions and brightness ranges. The other tests
 * call one stage directly, where exact samples or sizes can be expected. Inputs are built in
 * memory inside each test, so no order between tests matters.
 */
#include "files/upload_image.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "files/image_orientation.h"
#include "files/jpeg_encoder.h"
#include "files/lanczos_resize.h"
#include "files/rgb_on_white.h"
#include "files/test_images.h"

namespace sorvanta::testing {
namespace {

Outcome<Bytes> prepare(const Bytes& bytes, const std::string& extension) {
  return prepare_upload_image(bytes, extension);
}

PixelSize size_of(const Pixels<std::uint8_t>& p) { return {p.width, p.height}; }

TEST(PrepareUploadImage, SizeBoundsComeBeforeTheExtension) {
  Bytes png = encode_png(flat(8, 8, 3, 90));
  Bytes at_limit = png;
  // The upper bound is inclusive: 10 × 1024 × 1024 = 10,485,760 bytes pass and one byte more is
  // refused.
  at_limit.resize(10'485'760, 0);  // padding after the image's end is never read
  Bytes over_limit = png;
  over_limit.resize(10'485'761, 0);
  Bytes short_file(63, 0xFF);

  EXPECT_TRUE(prepare(at_limit, "png").ok());
  EXPECT_EQ(prepare(over_limit, "png").error(), "SORVANTA_IMAGE_TOO_LARGE");
  // An unknown extension alone gives SORVANTA_INVALID_IMAGE, so this answer shows that the size is
  // judged first.
  EXPECT_EQ(prepare(over_limit, "txt").error(), "SORVANTA_IMAGE_TOO_LARGE");
  EXPECT_EQ(prepare(short_file, "jpg").error(), "SORVANTA_INVALID_IMAGE");
}

TEST(PrepareUploadImage, ExtensionAndLeadingBytesMustAgree) {
  Bytes png = encode_png(flat(8, 8, 3, 90));
  Bytes jpeg = encode_jpeg(flat(8, 8, 3, 90));
  Bytes webp = encode_webp(noise(16, 16, 4));  // a flat one would be under 64 bytes
  Bytes not_webp = webp;
  // Bytes 8 to 11 hold the form type of a RIFF file, so one changed letter leaves valid RIFF that
  // is no WebP.
  std::copy_n("WEBQ", 4, not_webp.begin() + 8);
  struct Case {
    const Bytes* bytes;
    const char* extension;
    bool accepted;
  } cases[] = {
      {&png, "png", true},        {&jpeg, "jpg", true},  {&jpeg, "jpeg", true},
      {&webp, "webp", true},      {&jpeg, "png", false}, {&png, "jpg", false},
      {&jpeg, "JPG", false},      {&png, "", false},     {&png, "gif", false},
      {&not_webp, "webp", false}, {&webp, "png", false},
  };
  for (const Case& c : cases) {
    Outcome<Bytes> out = prepare(*c.bytes, c.extension);
    EXPECT_EQ(out.ok(), c.accepted) << c.extension;
    if (!c.accepted) {
      EXPECT_EQ(out.error(), "SORVANTA_INVALID_IMAGE") << c.extension;
    }
  }
}

TEST(PrepareUploadImage, PixelCountIsBoundedBeforeDecoding) {
  // The bound is 8192 × 8192 = 67,108,864 pixels. 8192 × 8193 makes 67,117,056, and 67,108,865 × 1
  // is a single pixel over, so the product counts and not one side. A zero side is refused too.
  EXPECT_EQ(prepare(png_header_only(8192, 8193), "png").error(), "SORVANTA_INVALID_IMAGE");
  EXPECT_EQ(prepare(png_header_only(0, 100), "png").error(), "SORVANTA_INVALID_IMAGE");
  EXPECT_EQ(prepare(png_header_only(67'108'865, 1), "png").error(), "SORVANTA_INVALID_IMAGE");

  Outcome<Bytes> largest = prepare(encode_png(flat(8192, 8192, 1, 30)), "png");
  ASSERT_TRUE(largest.ok()) << largest.error();
  EXPECT_EQ(size_of(decode_jpeg_pixels(*largest)), (PixelSize{2048, 2048}));
}

TEST(PrepareUploadImage, BrokenPicturesAreInvalid) {
  Bytes jpeg = encode_jpeg(noise(64, 64, 3));
  Bytes png = encode_png(noise(64, 64, 3));
  Bytes cut_header(jpeg.begin(), jpeg.begin() + 100);
  Bytes cut_scan(jpeg.begin(), jpeg.begin() + static_cast<std::ptrdiff_t>(jpeg.size() / 2));
  Bytes cut_png(png.begin(), png.begin() + static_cast<std::ptrdiff_t>(png.size() / 2));
  // RIFF stores the little-endian size of what follows its first 8 bytes: 60 + 8 = 68, the length
  // set below. The container looks consistent, so the refusal has to come from its contents.
  Bytes garbage_webp = {'R', 'I', 'F', 'F', 60, 0, 0, 0, 'W', 'E', 'B', 'P'};
  garbage_webp.resize(68, 0x55);
  EXPECT_EQ(prepare(cut_png, "png").error(), "SORVANTA_INVALID_IMAGE");
  EXPECT_EQ(prepare(garbage_webp, "webp").error(), "SORVANTA_INVALID_IMAGE");
  EXPECT_EQ(prepare(cut_header, "jpg").error(), "SORVANTA_INVALID_IMAGE");
  // A scan cut short is padded by libjpeg with a warning, as picture viewers show it.
  EXPECT_TRUE(prepare(cut_scan, "jpg").ok());
}

// A 2 × 3 picture of numbered pixels, turned by each orientation.
TEST(ApplyOrientation, EachOrientationMovesEveryPixel) {
  Pixels<std::uint8_t> stored{2, 3, 1, {1, 2, 3, 4, 5, 6}};  // rows: 1 2 / 3 4 / 5 6
  struct Case {
    int orientation;
    std::uint32_t width;
    std::vector<std::uint8_t> upright;
  } cases[] = {
      {1, 2, {1, 2, 3, 4, 5, 6}}, {2, 2, {2, 1, 4, 3, 6, 5}}, {3, 2, {6, 5, 4, 3, 2, 1}},
      {4, 2, {5, 6, 3, 4, 1, 2}}, {5, 3, {1, 3, 5, 2, 4, 6}}, {6, 3, {5, 3, 1, 6, 4, 2}},
      {7, 3, {6, 4, 2, 5, 3, 1}}, {8, 3, {2, 4, 6, 1, 3, 5}},
  };
  for (const Case& c : cases) {
    // std::get throws unless the result is still held at 8 bits. Orientation 6, for example, is a
    // quarter turn clockwise: the left column 1 3 5, read upwards, becomes the top row 5 3 1.
    auto out = std::get<Pixels<std::uint8_t>>(apply_orientation(stored, c.orientation));
    EXPECT_EQ(out.width, c.width) << c.orientation;
    EXPECT_EQ(out.samples, c.upright) << c.orientation;
  }
}

// Where the dark 8 × 8 block of a 16 × 24 picture ends up, in blocks.
struct Block {
  std::uint32_t x;
  std::uint32_t y;
  bool operator==(const Block&) const = default;
};

// Finds the first block, row by row, whose centre pixel is dark. The centre keeps clear of JPEG
// loss along the block's edge, and 64 lies well between the stored 10 and 230.
Block dark_block(const Pixels<std::uint8_t>& p) {
  for (std::uint32_t by = 0; by < p.height / 8; ++by) {
    for (std::uint32_t bx = 0; bx < p.width / 8; ++bx) {
      // For block (1, 2) of a picture 16 wide with 3 channels this is ((2 × 8 + 4) × 16 + 8 + 4) ×
      // 3 = 996, the first channel of pixel (12, 20).
      std::size_t at = ((by * 8 + 4) * p.width + bx * 8 + 4) * static_cast<std::size_t>(p.channels);
      if (p.samples[at] < 64) return {bx, by};
    }
  }
  // No expected position equals this, so a missing dark block fails the comparison.
  return {99, 99};
}

TEST(PrepareUploadImage, OrientationFromEachFormat) {
  // Stored: 2 × 3 blocks, the dark one at the top left.
  auto grey = flat(16, 24, 1, 230);
  for (std::uint32_t y = 0; y < 8; ++y) std::fill_n(&grey.samples[y * 16], 8, 10);
  auto rgba = blank_pixels<std::uint8_t>(16, 24, 4);
  for (std::size_t i = 0; i < 16 * 24; ++i) {
    std::fill_n(&rgba.samples[i * 4], 3, grey.samples[i]);
    rgba.samples[i * 4 + 3] = 255;
  }
  // Indexed by orientation - 1. Orientation 6 gives {2, 0}: the clockwise turn takes the top-left
  // block to the top right of a picture that is now 3 blocks wide.
  const Block expected[] = {{0, 0}, {1, 0}, {1, 2}, {0, 2}, {0, 0}, {2, 0}, {2, 1}, {0, 1}};
  for (int o = 1; o <= 8; ++o) {
    PixelSize upright = o >= 5 ? PixelSize{24, 16} : PixelSize{16, 24};
    Bytes exif = exif_with_orientation(o, o % 2 == 0);
    struct Input {
      Bytes bytes;
      const char* extension;
    } inputs[] = {{encode_png(grey, exif), "png"},
                  {encode_jpeg(grey, 95, {exif, false}), "jpg"},
                  {encode_webp(rgba, exif), "webp"}};
    for (const Input& in : inputs) {
      Outcome<Bytes> out = prepare(in.bytes, in.extension);
      ASSERT_TRUE(out.ok()) << in.extension << " " << o;
      auto pixels = decode_jpeg_pixels(*out);
      EXPECT_EQ(size_of(pixels), upright) << in.extension << " " << o;
      EXPECT_EQ(dark_block(pixels), expected[o - 1]) << in.extension << " " << o;
    }
  }
}

TEST(FitLongestSide, ScalesOnceWithTheAspectKept) {
  // The shorter side is rounded to the nearest pixel: 1000 × 2048 / 2049 = 999.5 gives 1000, and
  // 1001 × 2048 / 3000 = 683.3 gives 683. The longer side may end at 2047, as in the first case. A
  // side does not drop to 0, and pictures within 2048 keep their size.
  struct Case {
    PixelSize in;
    PixelSize out;
  } cases[] = {
      {{3000, 1001}, {2047, 683}},
      {{3000, 4000}, {1536, 2048}},
      {{2048, 1000}, {2048, 1000}},
      {{2049, 1000}, {2048, 1000}},
      {{8192, 8192}, {2048, 2048}},
      {{8192, 1}, {2048, 1}},
      {{1, 1}, {1, 1}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(fit_longest_side(c.in), c.out) << c.in.width << "x" << c.in.height;
  }
  // Both sides take 0.8 of their length, rounded: 2048 × 0.8 = 1638.4 gives 1638, and a side of 1
  // stays 1 because 0.8 rounds up.
  EXPECT_EQ(shrink_step({2048, 2048}), (PixelSize{1638, 1638}));
  EXPECT_EQ(shrink_step({1, 3}), (PixelSize{1, 2}));
}

TEST(PrepareUploadImage, LargePhotoIsTurnedUprightAndScaled) {
  Bytes photo = encode_jpeg(noise(4000, 3000, 3), 60, {exif_with_orientation(6), false});
  Outcome<Bytes> out = prepare(photo, "jpeg");
  ASSERT_TRUE(out.ok()) << out.error();
  EXPECT_EQ(size_of(decode_jpeg_pixels(*out)), (PixelSize{1536, 2048}));

  // Stored with a dark top-left corner and turned a quarter anticlockwise: the
  // corner ends up bottom left after scaling.
  auto stored = flat(3000, 2100, 1, 220);
  // The dark 300 × 300 corner shrinks by 2048 / 3000 to about 205 pixels, so the probe near the
  // bottom left border below lies well inside it.
  for (std::uint32_t y = 0; y < 300; ++y) std::fill_n(&stored.samples[y * 3000], 300, 10);
  Outcome<Bytes> turned = prepare(encode_png(stored, exif_with_orientation(8)), "png");
  ASSERT_TRUE(turned.ok());
  auto upright = decode_jpeg_pixels(*turned);
  ASSERT_EQ(size_of(upright), (PixelSize{1434, 2048}));
  auto grey_at = [&](std::uint32_t x, std::uint32_t y) {
    return upright.samples[(y * 1434 + x) * 3];
  };
  EXPECT_LT(grey_at(20, 2030), 40);
  EXPECT_GT(grey_at(20, 20), 200);
  EXPECT_GT(grey_at(1414, 2030), 200);

  Outcome<Bytes> wide = prepare(encode_png(flat(3000, 1001, 3, 50)), "png");
  ASSERT_TRUE(wide.ok());
  EXPECT_EQ(size_of(decode_jpeg_pixels(*wide)), (PixelSize{2047, 683}));
}

TEST(LanczosResize, FlatPicturesStayFlatInBothDepths) {
  for (int channels = 1; channels <= 4; ++channels) {
    auto eight = flat(301, 97, channels, 77);
    // Neither 301 to 64 nor 97 to 20 is a whole ratio, so the filter weights vary between pixels.
    // They must still sum to one, or the flat value would drift.
    auto small8 = resize_lanczos3(eight, 64, 20);
    EXPECT_TRUE(std::all_of(small8.samples.begin(), small8.samples.end(),
                            [](std::uint8_t v) { return v == 77; }));
    auto sixteen = blank_pixels<std::uint16_t>(301, 97, channels);
    std::fill(sixteen.samples.begin(), sixteen.samples.end(), 40'001);
    auto small16 = resize_lanczos3(sixteen, 64, 20);
    // std::all_of is true for an empty range, so the size is checked first.
    ASSERT_EQ(small16.samples.size(), std::size_t{64} * 20 * static_cast<std::size_t>(channels));
    EXPECT_TRUE(std::all_of(small16.samples.begin(), small16.samples.end(),
                            [](std::uint16_t v) { return v == 40'001; }));
  }
}

TEST(LanczosResize, KeepsAnEdgeWhereItWas) {
  // Left half black, right half white: after halving, the halves stay dark and light.
  auto edge = flat(200, 10, 1, 0);
  for (std::uint32_t y = 0; y < 10; ++y) std::fill_n(&edge.samples[y * 200 + 100], 100, 255);
  auto half = resize_lanczos3(edge, 100, 5);
  // Columns 10 and 90 lie 40 pixels from the edge, outside the filter's reach, and must stay
  // exactly black and white. Columns 49 and 50 straddle the edge, where the filter blends, so just
  // their order is fixed.
  EXPECT_EQ(half.samples[2 * 100 + 10], 0);
  EXPECT_EQ(half.samples[2 * 100 + 90], 255);
  EXPECT_GT(half.samples[2 * 100 + 50], half.samples[2 * 100 + 49]);
}

TEST(FlattenOnWhite, BlendsByAlphaInIntegers) {
  struct Case {
    std::uint8_t value;
    std::uint8_t alpha;
    std::uint8_t out;
  } cases[] = {{0, 0, 255}, {123, 0, 255},   {0, 128, 127}, {200, 128, 227},
               {0, 255, 0}, {200, 255, 200}, {255, 1, 255}, {0, 1, 254}};
  // The expected value is (value × alpha + 255 × (255 - alpha)) / 255. For 200 at alpha 128 that
  // is (25,600 + 32,385) / 255 = 227.4, which comes out as 227.
  for (const Case& c : cases) {
    Pixels<std::uint8_t> rgba{1, 1, 4, {c.value, c.value, c.value, c.alpha}};
    RgbImage rgb = flatten_on_white(rgba);
    EXPECT_EQ(rgb.samples, (std::vector<std::uint8_t>(3, c.out)))
        << int{c.value} << "/" << int{c.alpha};
  }
}

TEST(ImageToRgbOnWhite, ScalesSixteenBitsAndFillsGrey) {
  // 65535 = 255 × 257 and 0x8080 = 128 × 257, so both scale to 8 bits without a remainder.
  Pixels<std::uint16_t> grey_alpha{1, 1, 2, {65535, 0x8080}};
  EXPECT_EQ(image_to_rgb_on_white(grey_alpha).samples, (std::vector<std::uint8_t>{255, 255, 255}));
  Pixels<std::uint16_t> rgb{1, 1, 3, {0, 0x8080, 65535}};
  EXPECT_EQ(image_to_rgb_on_white(rgb).samples, (std::vector<std::uint8_t>{0, 128, 255}));
}

TEST(PrepareUploadImage, TransparentPngComesOutWhite) {
  Outcome<Bytes> out = prepare(encode_png(flat(40, 30, 4, 0)), "png");
  ASSERT_TRUE(out.ok());
  auto pixels = decode_jpeg_pixels(*out);
  EXPECT_TRUE(std::all_of(pixels.samples.begin(), pixels.samples.end(),
                          [](std::uint8_t v) { return v >= 254; }));

  // A width of 2100 forces scaling of 16-bit samples too, while 16 × 2048 / 2100 = 15.6 rounds
  // back to 16 rows. Black at alpha 128 of 255 on white leaves 127.
  auto deep = blank_pixels<std::uint16_t>(2100, 16, 4);
  for (std::size_t i = 0; i < deep.samples.size(); i += 4) {
    deep.samples[i] = deep.samples[i + 1] = deep.samples[i + 2] = 0;
    deep.samples[i + 3] = 0x8080;  // half transparent black
  }
  Outcome<Bytes> half = prepare(encode_png16(deep), "png");
  ASSERT_TRUE(half.ok());
  auto grey = decode_jpeg_pixels(*half);
  EXPECT_EQ(size_of(grey), (PixelSize{2048, 16}));
  EXPECT_NEAR(grey.samples[grey.samples.size() / 2], 127, 2);
}

TEST(PrepareUploadImage, OutputIsBaselineWithoutMetadata) {
  Bytes photo = encode_jpeg(noise(300, 200, 3), 90, {exif_with_orientation(3), true});
  Outcome<Bytes> out = prepare(photo, "jpg");
  ASSERT_TRUE(out.ok());
  auto contains = [&](const std::string& text) {
    Bytes wanted(text.begin(), text.end());
    return std::search(out->begin(), out->end(), wanted.begin(), wanted.end()) != out->end();
  };
  // The explicit length keeps the two zero bytes, at which a plain literal would end.
  EXPECT_FALSE(contains(std::string("Exif\0\0", 6)));
  EXPECT_FALSE(contains("ICC_PROFILE"));
  // Inside JPEG scan data a 0xFF byte is followed by 0x00 or a restart marker, so compressed
  // pixels cannot imitate a frame marker.
  EXPECT_TRUE(contains("\xFF\xC0"));   // baseline frame
  EXPECT_FALSE(contains("\xFF\xC2"));  // never progressive
}

// The best quality that meets the target goes out: the ladder is walked from
// 85 down, and the answer is exactly that quality's encoding.
TEST(EncodeWithin, AnswersTheBestQualityUnderTheTarget) {
  const Pixels<std::uint8_t> picture = noise(320, 240, 3);
  // ASSERT cannot be used in a lambda that returns a value, so a failed encoding is recorded by
  // EXPECT and answered with empty bytes.
  auto at = [&](int quality) {
    Outcome<Bytes> encoded = encode_baseline_jpeg(picture, quality);
    EXPECT_TRUE(encoded.ok());
    return encoded.ok() ? *encoded : Bytes{};
  };
  struct Case {
    const char* label;
    // The target is exclusive: with exactly at(85).size() bytes allowed, quality 85 no longer fits
    // and the next step, 80, is taken.
    std::size_t target;
    int quality;
  } cases[] = {
      {"room for the best", at(85).size() + 1, 85},
      {"one step short of the best", at(85).size(), 80},
      {"just room for 70", at(70).size() + 1, 70},
      {"only the worst fits", at(45).size(), 40},
  };
  for (const Case& c : cases) {
    Outcome<Bytes> out = encode_within(picture, c.target);
    ASSERT_TRUE(out.ok()) << c.label;
    EXPECT_TRUE(*out == at(c.quality)) << c.label << ": " << out->size() << " bytes, "
                                       << at(c.quality).size() << " at quality " << c.quality;
  }
}

// Noise is the hardest content to compress; the targets sit between what its
// quality-40 encoding takes at one size and what the next smaller size needs.
TEST(EncodeWithin, ShrinksBetweenLaddersUntilTheTargetIsMet) {
  Outcome<Bytes> once = encode_within(noise(2048, 2048, 3), 1'200'000);
  ASSERT_TRUE(once.ok()) << once.error();
  EXPECT_LT(once->size(), 1'200'000u);
  EXPECT_EQ(size_of(decode_jpeg_pixels(*once)), (PixelSize{1638, 1638}));

  // A longer side of 641 may still shrink; 640 ends the search at once.
  Outcome<Bytes> shrunk = encode_within(noise(641, 641, 3), 100'000);
  ASSERT_TRUE(shrunk.ok()) << shrunk.error();
  // 641 × 0.8 = 512.8 rounds to 513. The 640 bound decides whether a shrink may start, not how
  // small its result may be.
  EXPECT_EQ(size_of(decode_jpeg_pixels(*shrunk)), (PixelSize{513, 513}));
  EXPECT_EQ(encode_within(noise(640, 640, 3), 100'000).error(),
            "SORVANTA_IMAGE_COMPRESSION_FAILED");
  // Three shrinks at most: 0.8³ of the area is still far too much.
  EXPECT_EQ(encode_within(noise(1000, 1000, 3), 10'000).error(),
            "SORVANTA_IMAGE_COMPRESSION_FAILED");
}

}  // namespace
}  // namespace sorvanta::testing
