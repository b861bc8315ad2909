#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>

#include "shell/asset_protocol.h"
#include "shell/asset_table.h"

namespace sorvanta {
namespace {

// The front end compiled into this build.
TEST(EmbeddedAssets, EveryEntryIsFoundByItsKeyAndDecodes) {
  const AssetTable& table = embedded_assets();
  ASSERT_FALSE(table.slots.empty());
  for (const AssetEntry& entry : table.slots) {
    auto stream = find_asset(table, entry.key);
    ASSERT_TRUE(stream.has_value()) << entry.key;
    EXPECT_EQ(stream->data(), entry.brotli.data()) << entry.key;
    EXPECT_TRUE(brotli_decode(entry.brotli).has_value()) << entry.key;
  }
  EXPECT_FALSE(find_asset(table, "/index.htm").has_value());
  EXPECT_FALSE(find_asset(table, "index.html").has_value());
}

TEST(EmbeddedAssets, HoldTheLayoutThePageRefersTo) {
  const AssetTable& table = embedded_assets();
  std::set<std::string> keys;
  for (const AssetEntry& entry : table.slots) keys.insert(std::string(entry.key));
  const char* fixed[] = {
      "/index.html",
      "/brand-mark.png",
      "/default-project-cover.webp",
      "/genre-previews/manifest.json",
      "/genre-previews/petComedy.jpg",
      "/genre-previews/voiceover.jpg",
      "/genre-previews/talkingPet.jpg",
      "/genre-previews/petChef.jpg",
      "/genre-previews/adSell.jpg",
      "/genre-previews/greetingCard.jpg",
      "/genre-previews/tenderRaising.jpg",
      "/genre-previews/counterAttack.jpg",
      "/genre-previews/sweetContract.jpg",
      "/genre-previews/myDay.jpg",
      "/style-previews/style-anime-human.jpg",
      "/style-previews/style-cgi3d-human.jpg",
      "/style-previews/style-clay-human.jpg",
      "/style-previews/style-comic-human.jpg",
      "/style-previews/style-donghua-human.jpg",
      "/style-previews/style-photoreal-human.jpg",
      "/style-previews/style-realistic-human.jpg",
      "/style-previews/style-storybook-human.jpg",
      "/style-previews/style-webtoon-human.jpg",
  };
  for (const char* key : fixed) EXPECT_TRUE(keys.count(key)) << key;
  // The page, one main bundle, one style sheet and eleven language packs.
  const std::regex bundle("/assets/index-[A-Za-z0-9_-]{8}\\.(js|css)");
  int scripts = 0, sheets = 0;
  for (const std::string& key : keys) {
    if (!key.starts_with("/assets/")) continue;
    EXPECT_TRUE(std::regex_match(key, bundle)) << key;
    scripts += key.ends_with(".js");
    sheets += key.ends_with(".css");
  }
  EXPECT_EQ(scripts, 12);
  EXPECT_EQ(sheets, 1);
  EXPECT_EQ(keys.size(), 36u);
}

TEST(EmbeddedAssets, PageLoadsOnlyScriptsAndStylesByAddress) {
  AssetPolicy policy{"sorvanta://localhost", "script-src 'self'", {}};
  auto page = answer_asset_request(embedded_assets(), policy, "sorvanta://localhost/");
  ASSERT_TRUE(page.ok());
  const std::string& html = page->body;
  EXPECT_TRUE(html.starts_with("<!doctype html>")) << html;
  const std::regex script(
      R"re(<script type="module" crossorigin src="(/assets/index-[^"]+\.js)">)re");
  std::smatch match;
  ASSERT_TRUE(std::regex_search(html, match, script)) << html;
  EXPECT_TRUE(find_asset(embedded_assets(), match[1].str()).has_value()) << match[1];
  const std::regex inline_script("<script(?![^>]* src=)[^>]*>");
  EXPECT_FALSE(std::regex_search(html, inline_script)) << html;
}

}  // namespace
}  // namespace sorvanta
