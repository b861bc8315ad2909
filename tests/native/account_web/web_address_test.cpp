/*
 * Checks how address text is parsed and normalised, how form fields are decoded, and which
 * addresses count as belonging to the site. Text first goes through parse_web_address, and the
 * resulting WebAddress is either serialized for comparison or handed to is_site_address with a
 * host and a path. Trust is therefore judged on the normalised parts and not on the raw text.
 */
#include <gtest/gtest.h>

#include "account/site_address.h"

namespace sorvanta {
namespace {

struct Normalised {
  const char* text;
  const char* expected;  // nullptr: refused
};

TEST(WebAddress, ParsesAndNormalisesLikeABrowser) {
  // Accepted rows show the normal form: scheme and host in lower case, the scheme's default port
  // dropped even when written as 0443, an empty path turned into "/", and a bare "?" or "#" kept.
  // Quotes, angle brackets and non-ASCII bytes after the host are percent-encoded, so the bytes C3
  // A9 become %C3%A9. Refused rows include blanks and control characters anywhere in the text, a
  // backslash, a port above 65535, and a host with an escape or a non-ASCII byte.
  const Normalised cases[] = {
      {"https://sorvanta.test/app/x?a=1#f", "https://sorvanta.test/app/x?a=1#f"},
      {"HTTPS://SorVanta.TEST:443/app/x", "https://sorvanta.test/app/x"},
      {"https://sorvanta.test:0443/a", "https://sorvanta.test/a"},
      {"https://sorvanta.test:8443/a", "https://sorvanta.test:8443/a"},
      {"http://sorvanta.test:80/a", "http://sorvanta.test/a"},
      {"https://sorvanta.test", "https://sorvanta.test/"},
      {"https://sorvanta.test:/a", "https://sorvanta.test/a"},
      {"https://sorvanta.test/a?", "https://sorvanta.test/a?"},
      {"https://sorvanta.test/a#", "https://sorvanta.test/a#"},
      {"https://u:p@sorvanta.test/a", "https://u:p@sorvanta.test/a"},
      {"https://sorvanta.test/a\"b?q=<x>'#<y>`",
       "https://sorvanta.test/a%22b?q=%3Cx%3E%27#%3Cy%3E%60"},
      {"https://sorvanta.test/caf\xC3\xA9", "https://sorvanta.test/caf%C3%A9"},
      {"mailto:someone@sorvanta.test", "mailto:someone@sorvanta.test"},
      {"", nullptr},
      {"sorvanta.test/app", nullptr},
      {"/app/x", nullptr},
      {"1https://sorvanta.test/", nullptr},
      {"https:sorvanta.test/app", nullptr},
      {"https:///app", nullptr},
      {"https://sorvanta.test:65536/", nullptr},
      {"https://sorvanta.test:44x/", nullptr},
      {"https://sorvanta.test\\app", nullptr},
      {"https://sor vanta.test/", nullptr},
      {"https://sorvanta.test/a b", nullptr},
      {" https://sorvanta.test/", nullptr},
      {"https://sorvanta.test/\t", nullptr},
      {"https://sorvanta.test/\x7F", nullptr},
      {"https://sorvanta.test/\napp", nullptr},
      {"https://sor%76anta.test/", nullptr},
      {"https://sorvant\xC3\xA4.test/", nullptr},
  };
  for (const Normalised& c : cases) {
    std::optional<WebAddress> parsed = parse_web_address(c.text);
    if (c.expected == nullptr) {
      EXPECT_FALSE(parsed.has_value()) << c.text;
    } else {
      // Stops the test here on a refusal, because the next line reads the parsed value.
      ASSERT_TRUE(parsed.has_value()) << c.text;
      EXPECT_EQ(parsed->serialize(), c.expected) << c.text;
    }
  }
}

TEST(WebAddress, DecodesFormFields) {
  using Fields = std::vector<std::pair<std::string, std::string>>;
  // Pieces are split at "&" and empty pieces are dropped, but a piece with an empty name or an
  // empty value is kept. "+" becomes a space, while "%2b" becomes a literal plus, so "c=%7A%2b"
  // gives "z+". Broken or cut-off escapes such as "%zz" and "%4" stay as they were written.
  EXPECT_EQ(form_fields("a=1&b=x+y&c=%7A%2b&&d&e=&=v&f=%zz&g=%4"), (Fields{{"a", "1"},
                                                                           {"b", "x y"},
                                                                           {"c", "z+"},
                                                                           {"d", ""},
                                                                           {"e", ""},
                                                                           {"", "v"},
                                                                           {"f", "%zz"},
                                                                           {"g", "%4"}}));
  EXPECT_EQ(form_fields(""), Fields{});
  EXPECT_EQ(form_fields("&&"), Fields{});
  // The first "=" ends the name; later ones belong to the value.
  EXPECT_EQ(form_fields("k=a=b"), (Fields{{"k", "a=b"}}));
}

struct Trust {
  const char* text;
  bool trusted;
};

TEST(WebAddress, TrustsOnlyTheSiteOnTheFixedPath) {
  const Trust cases[] = {
      {"https://sorvanta.test/app/qr-login", true},
      {"https://www.sorvanta.test/app/qr-login", true},
      {"https://WWW.Sorvanta.Test:443/app/qr-login?x=1", true},
      {"http://sorvanta.test/app/qr-login", false},
      {"https://api.sorvanta.test/app/qr-login", false},
      {"https://www.www.sorvanta.test/app/qr-login", false},
      {"https://evilsorvanta.test/app/qr-login", false},
      {"https://sorvanta.test.evil/app/qr-login", false},
      {"https://sorvanta.test/app/qr-login/", false},
      {"https://sorvanta.test/app/./qr-login", false},
      {"https://sorvanta.test/APP/qr-login", false},
      {"https://sorvanta.test:8443/app/qr-login", false},
      {"https://user@sorvanta.test/app/qr-login", false},
      {"https://:@sorvanta.test/app/qr-login", false},
      {"https://user:pw@sorvanta.test/app/qr-login", false},
      {"wss://sorvanta.test/app/qr-login", false},
  };
  for (const Trust& c : cases) {
    std::optional<WebAddress> parsed = parse_web_address(c.text);
    // All rows must parse, so a false verdict comes from is_site_address and not from a refused
    // text.
    ASSERT_TRUE(parsed.has_value()) << c.text;
    EXPECT_EQ(is_site_address(*parsed, "sorvanta.test", "/app/qr-login"), c.trusted) << c.text;
  }
  EXPECT_EQ(site_host("https://Sorvanta.test"), "sorvanta.test");
  EXPECT_EQ(site_host("not an origin"), "");
  auto any = parse_web_address("https://sorvanta.test/app/qr-login");
  // This is the address accepted in the first row. With an empty host to compare against it is
  // refused, so the result of a failed site_host does not turn into trust.
  EXPECT_FALSE(is_site_address(*any, "", "/app/qr-login"));
}

}  // namespace
}  // namespace sorvanta
