#include "core/unicode_text.h"

#include <gtest/gtest.h>

namespace sorvanta {
namespace {

TEST(UnicodeText, ValidUtf8IsWellFormedTextOnly) {
  const struct {
    const char* name;
    std::string_view bytes;
    bool valid;
  } cases[] = {
      {"empty", "", true},
      {"ascii", "Sorvanta 1.0.15", true},
      {"two, three and four bytes", "\xC3\xA9\xE4\xB8\xAD\xF0\x9F\x8E\xAC", true},
      {"highest code point", "\xF4\x8F\xBF\xBF", true},
      {"lone continuation byte", "a\x80", false},
      {"overlong slash", "\xC0\xAF", false},
      {"overlong three bytes", "\xE0\x80\xAF", false},
      {"surrogate", "\xED\xA0\x80", false},
      {"past U+10FFFF", "\xF4\x90\x80\x80", false},
      {"cut short", "\xE2\x82", false},
      {"byte never in UTF-8", "\xFF", false},
  };
  for (const auto& c : cases) EXPECT_EQ(is_valid_utf8(c.bytes), c.valid) << c.name;
}

}  // namespace
}  // namespace sorvanta
