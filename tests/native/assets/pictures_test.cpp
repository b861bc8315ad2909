#include <gtest/gtest.h>
#include <sodium.h>

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "core/json_text.h"
#include "shell/asset_protocol.h"
#include "shell/asset_table.h"

namespace sorvanta {
namespace {

using Size = std::pair<int, int>;

std::string decoded(std::string_view key) {
  auto stream = find_asset(embedded_assets(), key);
  if (!stream) return {};
  return brotli_decode(*stream).value_or("");
}

int be16(const std::string& b, std::size_t at) {
  return (static_cast<unsigned char>(b[at]) << 8) | static_cast<unsigned char>(b[at + 1]);
}

int le16(const std::string& b, std::size_t at) {
  return static_cast<unsigned char>(b[at]) | (static_cast<unsigned char>(b[at + 1]) << 8);
}

// Width and height from the picture's own header (JPEG frame, PNG IHDR,
// lossy WebP frame).
std::optional<Size> picture_size(const std::string& b) {
  if (b.starts_with("\x89PNG") && b.size() > 24) return Size{be16(b, 18), be16(b, 22)};
  if (b.starts_with("RIFF") && b.size() > 30 && b.substr(12, 4) == "VP8 ") {
    return Size{le16(b, 26) & 0x3fff, le16(b, 28) & 0x3fff};
  }
  if (!b.starts_with("\xFF\xD8")) return std::nullopt;
  std::size_t at = 2;
  while (at + 9 < b.size() && static_cast<unsigned char>(b[at]) == 0xFF) {
    const auto marker = static_cast<unsigned char>(b[at + 1]);
    if (marker == 0xC0 || marker == 0xC1 || marker == 0xC2) {
      return Size{be16(b, at + 7), be16(b, at + 5)};
    }
    at += 2 + be16(b, at + 2);
  }
  return std::nullopt;
}

std::string sha256_hex(const std::string& bytes) {
  unsigned char digest[crypto_hash_sha256_BYTES];
  crypto_hash_sha256(digest, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
  char hex[2 * crypto_hash_sha256_BYTES + 1];
  sodium_bin2hex(hex, sizeof hex, digest, sizeof digest);
  return hex;
}

TEST(Pictures, HaveTheSizesThePageLaysOut) {
  const std::pair<const char*, Size> cases[] = {
      {"/brand-mark.png", {100, 100}},
      {"/default-project-cover.webp", {1280, 720}},
      {"/style-previews/style-anime-human.jpg", {600, 900}},
      {"/style-previews/style-cgi3d-human.jpg", {600, 900}},
      {"/style-previews/style-donghua-human.jpg", {600, 900}},
      {"/style-previews/style-photoreal-human.jpg", {600, 900}},
      {"/style-previews/style-storybook-human.jpg", {600, 900}},
      {"/style-previews/style-clay-human.jpg", {400, 400}},
      {"/style-previews/style-comic-human.jpg", {400, 400}},
      {"/style-previews/style-realistic-human.jpg", {400, 400}},
      {"/style-previews/style-webtoon-human.jpg", {400, 400}},
  };
  for (const auto& [key, size] : cases) EXPECT_EQ(picture_size(decoded(key)), size) << key;
}

TEST(Pictures, GenreManifestDescribesEachPreview) {
  auto manifest = parse_json(decoded("/genre-previews/manifest.json"));
  ASSERT_TRUE(manifest.has_value());
  EXPECT_EQ((*manifest)["schemaVersion"], 1);
  EXPECT_EQ((*manifest)["source"], "Sorvanta mobile genre reference artwork");
  const std::pair<const char*, Size> expected[] = {
      {"petComedy", {600, 900}},     {"voiceover", {600, 900}},     {"talkingPet", {506, 900}},
      {"petChef", {600, 900}},       {"adSell", {413, 900}},        {"greetingCard", {600, 900}},
      {"tenderRaising", {506, 900}}, {"counterAttack", {600, 900}}, {"sweetContract", {600, 900}},
      {"myDay", {600, 900}},
  };
  const json& images = (*manifest)["images"];
  ASSERT_EQ(images.size(), std::size(expected));
  for (std::size_t i = 0; i < images.size(); ++i) {
    const auto& [key, size] = expected[i];
    const json& image = images[i];
    EXPECT_EQ(image["key"], key);
    EXPECT_EQ(image["file"], std::string(key) + ".jpg");
    const std::string bytes = decoded("/genre-previews/" + std::string(key) + ".jpg");
    ASSERT_FALSE(bytes.empty()) << key;
    EXPECT_EQ(picture_size(bytes), size) << key;
    EXPECT_EQ(image["width"], size.first) << key;
    EXPECT_EQ(image["height"], size.second) << key;
    EXPECT_EQ(image["bytes"], bytes.size()) << key;
    EXPECT_EQ(image["sha256"], sha256_hex(bytes)) << key;
  }
}

}  // namespace
}  // namespace sorvanta
