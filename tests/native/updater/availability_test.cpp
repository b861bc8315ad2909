/*
 * Checks when the updater may run at all. The tests go from the parts to the whole: the public key
 * and its strict base64 decoding, the marker that names the installed package type, and then the
 * reason reported when the key, the marker or the configuration rules updates out. The last test
 * looks at the values compiled into this build. Most inputs derive from the build's own key pair,
 * so valid and broken keys differ only in the detail under test.
 */
#include <gtest/gtest.h>

#include "core/build_settings.h"
#include "core/config.h"
#include "updater/updater_availability.h"
#include "updater/updater_fixtures.h"

namespace sorvanta {
namespace {

using testing::base64;
using testing::build_key_pair;
using testing::marked;

// Lays out a minisign public key file: a comment line, then the key line. The line ending is a
// parameter so that CR LF files can be built too.
std::string key_file_with_line(const std::string& line, const std::string& line_end = "\n") {
  return "untrusted comment: minisign public key 0000000000000000" + line_end + line + line_end;
}

TEST(UpdaterKey, UsableOnlyForARealMinisignKey) {
  const std::string real = build_key_pair().public_text();
  // The comment line's length varies: minisign drops leading zeros from the key id.
  const std::string key_file = testing::read_file(build_key_pair().public_file);
  // Takes the text between the first and the second newline, which is the key line without its
  // comment.
  const std::size_t line_start = key_file.find('\n') + 1;
  const std::string real_line =
      key_file.substr(line_start, key_file.find('\n', line_start) - line_start);
  const std::string placeholder(kPlaceholderKeyLine);
  // The placeholder has to be recognised with blanks around it and before CR LF as well. In the
  // wrong-length row, 52 characters are still valid base64 but give 39 bytes, while a minisign
  // public key has 42 bytes, or 56 characters.
  const struct {
    const char* name;
    std::string text;
    bool usable;
  } cases[] = {
      {"build key", real, true},
      {"build key with blanks around", "  \n" + real + "\t\n", true},
      {"key line built from the real key", base64(key_file_with_line(real_line)), true},
      {"placeholder line", base64(key_file_with_line(placeholder)), false},
      {"placeholder with blanks", base64(key_file_with_line("  " + placeholder + " ")), false},
      {"placeholder before CR LF", base64(key_file_with_line(placeholder, "\r\n")), false},
      {"empty", "", false},
      {"16385 bytes", std::string(16385, 'A'), false},
      {"not base64", "not a key!", false},
      {"missing padding", real.substr(0, real.size() - 1), false},
      {"base64 of other text", base64("hello world, no key here\n"), false},
      {"base64 of non-UTF-8", base64("\xff\xfe\n"), false},
      {"key line of wrong length", base64(key_file_with_line(real_line.substr(0, 52))), false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(updater_key_usable(c.text), c.usable) << c.name;
  }
  // An empty and an oversized key give the same error code.
  EXPECT_EQ(parse_update_key("").error(), "UPDATE_KEY_INVALID");
  EXPECT_EQ(parse_update_key(std::string(16385, 'A')).error(), "UPDATE_KEY_INVALID");
}

TEST(UpdaterKey, StrictBase64RefusesStrayBits) {
  // Two characters carry 12 bits for one byte, so the last 4 must be zero. Q is 010000, so "QQ"
  // gives 01000001 and leaves 0000; R is 010001 and leaves 0001, which is why "QR==" is refused.
  EXPECT_TRUE(decode_base64("QQ=="));
  EXPECT_FALSE(decode_base64("QR=="));  // stray bits in the last character
  EXPECT_FALSE(decode_base64("QQ"));    // padding required
  EXPECT_FALSE(decode_base64("Q=Q="));
  EXPECT_FALSE(decode_base64("QQ-_"));  // the URL alphabet is not standard base64
}

TEST(BundleTarget, ReadsTheMarkerCode) {
  // A three-letter code makes a marker of 27 bytes, and the length has to match exactly: "MSIX"
  // begins like a known code and is still refused. A known code behind another prefix gives no
  // target either.
  const struct {
    std::string marker;
    std::optional<std::string> target;
  } cases[] = {
      {marked("MSI"), "windows-x86_64-msi"}, {marked("NSS"), "windows-x86_64-nsis"},
      {marked("___"), std::nullopt},         {marked("DEB"), std::nullopt},
      {marked("NS"), std::nullopt},    // 26 bytes
      {marked("NSSS"), std::nullopt},  // 28 bytes
      {marked("MSIX"), std::nullopt},        {"<~other-prefix-000000000>NSS", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(bundle_target_key(c.marker), c.target) << c.marker;
  EXPECT_EQ(bundle_target_key(marked("NSS"))->size(), 19u);
}

TEST(UpdaterAvailability, ReasonsInTheirOrder) {
  const std::string good = build_key_pair().public_text();
  const std::string placeholder = base64(key_file_with_line(std::string(kPlaceholderKeyLine)));
  const json unsafe = {{"dangerous-accept-invalid-certs", true}};
  // Rows with several problems fix the order of the reasons: key first, then platform, then
  // configuration. A placeholder key with an unmarked executable and a dangerous flag reports
  // "notConfigured"; with a good key the same row becomes "platformUnsupported".
  const struct {
    const char* name;
    std::string key;
    std::string marker;
    // Flags count in kebab and in camel spelling, but only as the boolean true: the text "true"
    // and the number 1 are ignored. A null section is treated like one without flags.
    json section;
    std::optional<std::string> reason;
  } cases[] = {
      {"all well", good, marked("NSS"), json::object(), std::nullopt},
      {"no section at all", good, marked("MSI"), nullptr, std::nullopt},
      {"placeholder key", placeholder, marked("NSS"), json::object(), "notConfigured"},
      {"key before platform", placeholder, marked("___"), unsafe, "notConfigured"},
      {"unpacked executable", good, marked("___"), json::object(), "platformUnsupported"},
      {"platform before safety", good, marked("___"), unsafe, "platformUnsupported"},
      {"kebab flag", good, marked("NSS"), unsafe, "unsafeConfiguration"},
      {"camel flag",
       good,
       marked("NSS"),
       {{"dangerousInsecureTransportProtocol", true}},
       "unsafeConfiguration"},
      {"hostname flag",
       good,
       marked("NSS"),
       {{"dangerous-accept-invalid-hostnames", true}},
       "unsafeConfiguration"},
      {"flag as text",
       good,
       marked("NSS"),
       {{"dangerousAcceptInvalidCerts", "true"}},
       std::nullopt},
      {"flag false", good, marked("NSS"), {{"dangerousAcceptInvalidCerts", false}}, std::nullopt},
      {"flag as number",
       good,
       marked("NSS"),
       {{"dangerousAcceptInvalidHostnames", 1}},
       std::nullopt},
  };
  for (const auto& c : cases) {
    UpdaterRuntime runtime;
    runtime.public_key = c.key;
    runtime.bundle_marker = c.marker;
    runtime.updater_section = c.section;
    EXPECT_EQ(updater_unavailable_reason(runtime), c.reason) << c.name;
    // update_target follows the same decision but hides the reason: each unavailable case gives
    // the one code, and the others give the marker's target.
    auto target = update_target(runtime);
    if (c.reason) {
      EXPECT_EQ(target.error(), "UPDATE_UNAVAILABLE") << c.name;
    } else {
      EXPECT_EQ(*target, *bundle_target_key(c.marker)) << c.name;
    }
  }
}

TEST(UpdaterAvailability, TestBuildsCompileInTheThrowAwayKey) {
  // GTEST_SKIP leaves the test, so the comparisons below run only in builds of another flavour.
  if (app_config().flavor == BuildFlavor::Release)
    GTEST_SKIP() << "release builds carry their own key";
  // The build setting and the runtime made from it are both compared with the key pair, so a break
  // in either step shows up.
  EXPECT_EQ(std::string(SORVANTA_UPDATER_PUBKEY), build_key_pair().public_text());
  EXPECT_EQ(compiled_updater_runtime().public_key, build_key_pair().public_text());
  // Test programs are not marked by the packaging step, so here the updater is unsupported.
  EXPECT_EQ(updater_unavailable_reason(compiled_updater_runtime()), "platformUnsupported");
}

}  // namespace
}  // namespace sorvanta
