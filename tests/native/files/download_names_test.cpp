#include "files/download_names.h"

#include <gtest/gtest.h>

#include "core/unicode_text.h"
#include "files/file_names.h"
#include "files/file_url.h"

namespace sorvanta::testing {
namespace {

TEST(DownloadFileName, CleansTheSuggestedName) {
  std::string hundred(100, 'a');
  std::string eighty(80, 'a');
  std::string wide;  // 80 four-byte characters: 320 bytes before the extension
  for (int i = 0; i < 100; ++i) wide += "\xF0\x9F\x8E\xAC";
  struct Case {
    std::string suggested;
    DownloadKind kind;
    std::string proposed;
  } cases[] = {
      {"  Episode 1: Pilot?.mp4. ", DownloadKind::Video, "Episode 1_ Pilot_.mp4"},
      {"", DownloadKind::Pdf, "Sorvanta.pdf"},
      {" \t\u3000 ", DownloadKind::Video, "Sorvanta.mp4"},
      {"...", DownloadKind::Pdf, "Sorvanta.pdf"},
      {"a.pdf.pdf", DownloadKind::Pdf, "a.pdf"},
      {"a.PDF", DownloadKind::Pdf, "a.PDF.pdf"},
      {"clip.mp4", DownloadKind::Pdf, "clip.mp4.pdf"},
      {"a\"*/:<>?\\|b", DownloadKind::Pdf, "a_________b.pdf"},
      {"tab\there\x7f\xc2\x85\xc2\x9f\xc2\xa0"
       "end",
       DownloadKind::Pdf,
       "tab_here___\xc2\xa0"
       "end.pdf"},
      {"Caf\xC3\xA9 \xE5\x89\xA7\xE6\x9C\xAC", DownloadKind::Pdf,
       "Caf\xC3\xA9 \xE5\x89\xA7\xE6\x9C\xAC.pdf"},
      {hundred, DownloadKind::Pdf, eighty + ".pdf"},
      {"  " + eighty + "   .pdf", DownloadKind::Video, eighty + ".mp4"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(download_file_name(c.suggested, c.kind), c.proposed) << c.suggested;
  }
  std::string cut = download_file_name(wide, DownloadKind::Video);
  EXPECT_LE(cut.size(), 255u);
  EXPECT_TRUE(is_valid_utf8(cut));
  EXPECT_TRUE(cut.ends_with("\xF0\x9F\x8E\xAC.mp4"));
}

TEST(TempDownloadName, HiddenBesideTheChosenNameAndWithinTheLimit) {
  const std::string hex = "0123456789abcdef";
  EXPECT_EQ(temp_download_name("Script.pdf", hex), ".Script.pdf.0123456789abcdef.download");
  EXPECT_EQ(temp_download_name("bad\xff.pdf", hex), ".Sorvanta.0123456789abcdef.download");

  std::string long_name;
  for (int i = 0; i < 84; ++i) long_name += "\xE5\x89\xA7";  // 252 bytes
  long_name += ".mp4";
  std::string temp = temp_download_name(long_name, hex);
  EXPECT_LE(temp.size(), 255u);
  EXPECT_TRUE(is_valid_utf8(temp));
  EXPECT_TRUE(temp.ends_with(".0123456789abcdef.download"));

  Outcome<std::filesystem::path> path = temp_download_path("/home/u/Videos/Clip.mp4");
  ASSERT_TRUE(path.ok());
  EXPECT_EQ(path->parent_path(), "/home/u/Videos");
  std::string name = path->filename();
  ASSERT_EQ(name.size(), std::string(".Clip.mp4.").size() + 16 + std::string(".download").size());
  EXPECT_TRUE(name.starts_with(".Clip.mp4."));
  EXPECT_EQ(name.find_first_not_of("0123456789abcdef", 10), 26u);
}

TEST(CheckFileUrl, TrustsOnlyTheProductsHostsOverPlainHttps) {
  AppConfig config = app_config();
  config.service_base = "https://api.sorvanta.test";
  config.trusted_file_hosts = {"veltrop.test", "sorvanta.test", "cos.test"};
  FileHostRules rules = file_host_rules(config);

  constexpr const char* kInvalid = "Sorvanta returned an invalid file URL";
  constexpr const char* kUntrusted = "Sorvanta returned an untrusted file URL";
  struct Case {
    const char* url;
    const char* error;  // nullptr: accepted
  } cases[] = {
      {"https://veltrop.test/exports/a.pdf", nullptr},
      {"https://cdn.veltrop.test/exports/a.pdf?sign=abc&t=1", nullptr},
      {"https://veltrop.test:443/a.pdf?x=1", nullptr},
      {"HTTPS://Files.VELTROP.test/a.pdf", nullptr},
      {"https://sorvanta.test/a.pdf", nullptr},
      {"https://api.sorvanta.test/a.pdf", nullptr},
      {"https://bucket-1.cos.test/a.mp4", nullptr},
      {"https://a.b.cos.test/a.mp4", nullptr},
      {"https://cos.test/a.mp4", kUntrusted},
      {"http://veltrop.test/a.pdf", kUntrusted},
      {"https://user@veltrop.test/a.pdf", kUntrusted},
      {"https://user:secret@veltrop.test/a.pdf", kUntrusted},
      {"https://veltrop.test:8443/a.pdf", kUntrusted},
      {"https://veltrop.test/a.pdf#", kUntrusted},
      {"https://veltrop.test/a.pdf#page=2", kUntrusted},
      {"https://evilveltrop.test/a.pdf", kUntrusted},
      {"https://veltrop.test.evil.example/a.pdf", kUntrusted},
      {"https://veltrop.test./a.pdf", kUntrusted},
      {"https://127.0.0.1/a.pdf", kUntrusted},
      {"https://[::1]/a.pdf", kUntrusted},
      {"https://example.com/a.pdf", kUntrusted},
      {"ftp://veltrop.test/a.pdf", kUntrusted},
      {"file:///etc/passwd", kUntrusted},
      {"javascript:alert(1)", kUntrusted},
      {"mailto:files@veltrop.test", kUntrusted},
      {"data:application/pdf,%25PDF-1.7", kUntrusted},
      {"javascript: alert(1)", kInvalid},
      {"1a:b", kInvalid},
      {"veltrop.test/a.pdf", kInvalid},
      {"", kInvalid},
      {"https://veltrop .test/a.pdf", kInvalid},
  };
  for (const Case& c : cases) {
    Outcome<CurlUrl> out = check_file_url(c.url, rules);
    if (c.error == nullptr) {
      EXPECT_TRUE(out.ok()) << c.url << ": " << (out.ok() ? "" : out.error());
    } else {
      EXPECT_FALSE(out.ok()) << c.url;
      if (!out.ok()) {
        EXPECT_EQ(out.error(), c.error) << c.url;
      }
    }
  }
}

}  // namespace
}  // namespace sorvanta::testing
