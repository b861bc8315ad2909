/*
 * Asks for assets by URI and checks which key is served, with what bytes, content type and page
 * policy. answer_asset_request turns the URI into a key, tries that key and its fallbacks, ends at
 * /index.html and fails when that is missing too. Most requests read one shared fixture, while the
 * policy builder, the script hash, the type detection and the Brotli decoder are also called
 * directly with small inputs.
 */
#include "shell/asset_protocol.h"

#include <gtest/gtest.h>

#include <string>

#include "assets/asset_fixture.h"
#include "core/config.h"

namespace sorvanta {
namespace {

const std::string kJpeg = std::string("\xFF\xD8\xFF\xE0", 4) + "jpeg body";
const std::string kPng = std::string("\x89PNG\r\n\x1A\n", 8) + "png body";
// The length is needed because the text contains zero bytes; without it the string would end after
// five. It counts four groups of four: "RIFF", the size field, "WEBP" and "VP8 ".
const std::string kWebp = std::string("RIFF\x10\x00\x00\x00WEBPVP8 ", 16);
const std::string kPage = "<!doctype html><html lang=\"en\"></html>";

AssetFixture& fixture() {
  // Static, so the streams stay alive for all the tables handed out. /broken.js is the damaged
  // entry, and /broken.js.html exists so that a test can see the search move on to the next
  // candidate.
  static AssetFixture f(
      {
          {"/index.html", kPage},
          {"/assets/index-CIG4sWJi.js", "console.log(1)"},
          {"/assets/index-BU6KW5IZ.css", "body{}"},
          {"/genre-previews/manifest.json", "{}"},
          {"/genre-previews/petComedy.jpg", kJpeg},
          {"/brand-mark.png", kPng},
          {"/default-project-cover.webp", kWebp},
          {"/about.html", "<p>about</p>"},
          {"/docs/index.html", "<p>docs</p>"},
          {"/broken.js", "never served"},
          {"/broken.js.html", "<p>next in line</p>"},
      },
      {"/broken.js"});
  return f;
}

// The two hashed texts are used again in PagePolicyAddsTheScriptHashes, so a change here has to be
// made there as well.
AssetPolicy policy() {
  AssetPolicy p;
  p.origin = "sorvanta://localhost";
  p.release_csp = release_content_security_policy("https://api.sorvanta.test");
  p.script_hashes = {script_hash_source("bridge();"), script_hash_source("links();")};
  return p;
}

struct Lookup {
  const char* uri;
  // The key that answers, which differs from the requested path whenever a fallback was used.
  const char* served;
  const char* content_type;
};

TEST(AssetProtocol, ServesFilesAndFallsBackToThePage) {
  // Query and fragment play no part in the lookup, and escapes are decoded first, so "%2E" and
  // "%2e" both find the file with the dot. "%zz" names no file and ends at the page. The last row
  // begins with the text of our origin but continues the host name, so comparing a plain prefix
  // would wrongly serve the picture.
  const Lookup cases[] = {
      {"sorvanta://localhost", "/index.html", "text/html"},
      {"sorvanta://localhost/", "/index.html", "text/html"},
      {"sorvanta://localhost/index.html?lang=en#top", "/index.html", "text/html"},
      {"sorvanta://localhost/#/projects", "/index.html", "text/html"},
      {"sorvanta://localhost/assets/index-CIG4sWJi.js", "/assets/index-CIG4sWJi.js",
       "text/javascript"},
      {"sorvanta://localhost/assets/index-BU6KW5IZ.css", "/assets/index-BU6KW5IZ.css", "text/css"},
      {"sorvanta://localhost/genre-previews/manifest.json", "/genre-previews/manifest.json",
       "application/json"},
      {"sorvanta://localhost/genre-previews/petComedy.jpg", "/genre-previews/petComedy.jpg",
       "image/jpeg"},
      {"sorvanta://localhost/genre-previews/petComedy%2Ejpg", "/genre-previews/petComedy.jpg",
       "image/jpeg"},
      {"sorvanta://localhost/genre-previews/petComedy%2ejpg", "/genre-previews/petComedy.jpg",
       "image/jpeg"},
      {"sorvanta://localhost/brand-mark.png", "/brand-mark.png", "image/png"},
      {"sorvanta://localhost/default-project-cover.webp", "/default-project-cover.webp",
       "image/webp"},
      // One trailing "/" is dropped; the extension fallbacks follow.
      {"sorvanta://localhost/brand-mark.png/", "/brand-mark.png", "image/png"},
      {"sorvanta://localhost/about", "/about.html", "text/html"},
      {"sorvanta://localhost/docs/", "/docs/index.html", "text/html"},
      // Deep links and missing files are answered with the page, typed as a page.
      {"sorvanta://localhost/projects/42/episodes", "/index.html", "text/html"},
      {"sorvanta://localhost/assets/missing.js", "/index.html", "text/html"},
      {"sorvanta://localhost/%zz", "/index.html", "text/html"},
      // A stream that does not decode counts as missing.
      {"sorvanta://localhost/broken.js", "/broken.js.html", "text/html"},
      // Another origin carries no path of ours.
      {"https://example.test/brand-mark.png", "/index.html", "text/html"},
      {"sorvanta://localhostile/brand-mark.png", "/index.html", "text/html"},
  };
  const AssetTable table = fixture().table();
  const AssetPolicy p = policy();
  for (const Lookup& c : cases) {
    auto response = answer_asset_request(table, p, c.uri);
    ASSERT_TRUE(response.ok()) << c.uri;
    EXPECT_EQ(response->key, c.served) << c.uri;
    EXPECT_EQ(response->content_type, c.content_type) << c.uri;
    EXPECT_EQ(response->allow_origin, "sorvanta://localhost") << c.uri;
    // The policy follows the key served and not the path asked for: a missing script that falls
    // back to the page carries one, while a served script does not.
    EXPECT_EQ(response->content_security_policy.has_value(), response->key.ends_with(".html"))
        << c.uri;
  }
}

TEST(AssetProtocol, AnswersTheDecodedBytes) {
  auto page = answer_asset_request(fixture().table(), policy(), "sorvanta://localhost/");
  ASSERT_TRUE(page.ok());
  // The table holds compressed streams, so equality with the original text shows that the body was
  // decoded.
  EXPECT_EQ(page->body, kPage);
  auto picture =
      answer_asset_request(fixture().table(), policy(), "sorvanta://localhost/brand-mark.png");
  ASSERT_TRUE(picture.ok());
  EXPECT_EQ(picture->body, kPng);
}

TEST(AssetProtocol, FailsWhenNotEvenThePageExists) {
  // This table has one picture and no /index.html, so the last fallback fails too and the error
  // names the whole URI.
  AssetFixture without_page({{"/brand-mark.png", kPng}});
  auto response =
      answer_asset_request(without_page.table(), policy(), "sorvanta://localhost/missing");
  ASSERT_FALSE(response.ok());
  EXPECT_EQ(response.error(), "no embedded asset for sorvanta://localhost/missing");
}

TEST(AssetProtocol, PagePolicyAddsTheScriptHashes) {
  auto page = answer_asset_request(fixture().table(), policy(), "sorvanta://localhost/");
  ASSERT_TRUE(page.ok());
  const std::string& csp = *page->content_security_policy;
  // The hashes are appended to script-src after 'self', in the order the policy lists them. The
  // API origin given to release_content_security_policy appears under connect-src.
  EXPECT_EQ(csp,
            "default-src 'self'; connect-src 'self' ipc: http://ipc.localhost "
            "https://api.sorvanta.test; img-src 'self' asset: data: blob: https:; media-src "
            "'self' asset: blob: https:; font-src 'self' data:; style-src 'self' "
            "'unsafe-inline'; script-src 'self' " +
                script_hash_source("bridge();") + " " + script_hash_source("links();") +
                "; object-src 'none'; frame-src 'none'; base-uri 'self'; form-action 'none'");
}

struct PolicyCase {
  const char* policy;
  const char* expected;
};

TEST(AssetProtocol, ScriptSourceAlwaysKeepsSelf) {
  const std::vector<std::string> hashes = {"'sha256-A='"};
  // Hashes go to the end of script-src, and 'self' is put in front when the directive lacks it.
  // Where there is no script-src, one is added after the other directives, so "default-src 'none'"
  // stays as it is. Extra blanks are removed and directives are joined with "; ".
  const PolicyCase cases[] = {
      {"script-src 'self'", "script-src 'self' 'sha256-A='"},
      {"script-src https://cdn.test", "script-src 'self' https://cdn.test 'sha256-A='"},
      {"default-src 'none'", "default-src 'none'; script-src 'self' 'sha256-A='"},
      {"", "script-src 'self' 'sha256-A='"},
      {" style-src 'self' ;script-src  'self' 'unsafe-eval' ",
       "style-src 'self'; script-src 'self' 'unsafe-eval' 'sha256-A='"},
  };
  for (const PolicyCase& c : cases) {
    EXPECT_EQ(page_content_security_policy(c.policy, hashes), c.expected) << c.policy;
  }
}

TEST(AssetProtocol, ScriptHashIsTheQuotedBase64Digest) {
  // SHA-256 of the empty text.
  EXPECT_EQ(script_hash_source(""), "'sha256-47DEQpj8HBSa+/TImW+5JCeuQeRkm5NMpJWZG3hSuFU='");
  // The length is the same for any text: 32 digest bytes make 44 Base64 characters, plus 7 for
  // "sha256-" and 2 quotes, which gives 53.
  EXPECT_EQ(script_hash_source("window.x = 1;").size(), 53u);
}

struct MimeCase {
  const char* key;
  std::string bytes;
  const char* expected;
};

TEST(AssetProtocol, ContentTypeBySvgThenSignatureThenExtension) {
  // An .svg name wins even over PNG bytes. Next the leading bytes decide, so a JPEG called /a.bin
  // is still image/jpeg. A picture extension without a matching signature falls to the general
  // binary type, and "RIFF" alone is not enough, because a WAVE file starts the same way. Other
  // extensions are looked up by the last one, so /a.tar.gz is judged as .gz.
  const MimeCase cases[] = {
      {"/icon.svg", kPng, "image/svg+xml"},
      {"/a.jpg", kJpeg, "image/jpeg"},
      {"/a.bin", kJpeg, "image/jpeg"},
      {"/a.png", kPng, "image/png"},
      {"/a.webp", kWebp, "image/webp"},
      {"/a.png", "not a picture", "application/octet-stream"},
      {"/RIFF.webp", "RIFF1234WAVE", "application/octet-stream"},
      {"/a.js", "x", "text/javascript"},
      {"/a.css", "x", "text/css"},
      {"/a.json", "{}", "application/json"},
      {"/index.html", "<html>", "text/html"},
      {"/LICENSE", "text", "application/octet-stream"},
      {"/a.tar.gz", "x", "application/octet-stream"},
  };
  for (const MimeCase& c : cases) {
    EXPECT_EQ(asset_content_type(c.key, c.bytes), c.expected) << c.key;
  }
}

TEST(AssetProtocol, BrotliDecodeRefusesDamagedStreams) {
  // A long run of one letter compresses to very little, so the decoder has to produce far more
  // output than the size of its input suggests.
  const std::string text(100000, 'x');
  std::string stream = AssetFixture::compress(text);
  auto bytes = [](const std::string& s) {
    // The span does not own the bytes. The temporary strings passed below live until the end of
    // the full expression, which is long enough for brotli_decode to read them.
    return std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(s.data()), s.size());
  };
  EXPECT_EQ(brotli_decode(bytes(stream)), text);
  // The stream must end exactly where the input ends: one byte too few, extra bytes behind it and
  // no input at all each give no result instead of partial text.
  EXPECT_EQ(brotli_decode(bytes(stream.substr(0, stream.size() - 1))), std::nullopt);
  EXPECT_EQ(brotli_decode(bytes(stream + "trailing")), std::nullopt);
  EXPECT_EQ(brotli_decode(bytes("")), std::nullopt);
}

}  // namespace
}  // namespace sorvanta
