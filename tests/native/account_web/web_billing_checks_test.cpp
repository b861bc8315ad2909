/*
 * Checks the decision whether a billing reply yields a link that may be opened.
 * check_billing_reply weighs the HTTP status and then the JSON body, while check_handoff_url
 * judges a link against the site's host. Both give back either the link text or an error string,
 * and a reply that names a foreign host ends in the same error as a foreign link checked directly.
 */
#include "account/web_billing_checks.h"

#include <gtest/gtest.h>

#include <string>

namespace sorvanta {
namespace {

// Forty characters is the shortest code the link table accepts. The same table refuses 39, accepts
// 128 and refuses 129.
const std::string kCode40(40, 'a');
const std::string kSite = "https://sorvanta.test/app/web-handoff";

struct Link {
  std::string text;
  std::string opened;  // "" : refused as untrusted
};

TEST(HandoffLink, OpensOnlyTheNormalisedTrustedLink) {
  // Five characters plus 35 make 40 again, this time mixing upper and lower case, a digit, a
  // hyphen and an underscore.
  const std::string code_mix = "Ab0-_" + std::string(35, 'z');
  // The query must hold exactly one field, a known locale in its exact letter case, and the
  // fragment must be just the code. Fields are compared after decoding: "zh%2DHans" passes as
  // zh-Hans, and "en+" fails because it reads as "en" with a space. The link that comes back keeps
  // the escape as written, although its host is in lower case and port 443 is gone. A trailing "&"
  // adds no field, so it is accepted.
  const Link cases[] = {
      {kSite + "?locale=zh-Hant#code=" + kCode40, kSite + "?locale=zh-Hant#code=" + kCode40},
      {kSite + "?locale=en#code=" + code_mix, kSite + "?locale=en#code=" + code_mix},
      {kSite + "?locale=ja#code=" + std::string(128, '9'),
       kSite + "?locale=ja#code=" + std::string(128, '9')},
      {"https://SORVANTA.test:443/app/web-handoff?locale=ko#code=" + kCode40,
       kSite + "?locale=ko#code=" + kCode40},
      {"https://www.sorvanta.test/app/web-handoff?locale=th#code=" + kCode40,
       "https://www.sorvanta.test/app/web-handoff?locale=th#code=" + kCode40},
      {kSite + "?locale=zh%2DHans#code=" + kCode40, kSite + "?locale=zh%2DHans#code=" + kCode40},
      {kSite + "?locale=pt&#code=" + kCode40, kSite + "?locale=pt&#code=" + kCode40},
      {kSite + "?locale=zh-Hant#code=" + std::string(39, 'a'), ""},
      {kSite + "?locale=zh-Hant#code=" + std::string(129, 'a'), ""},
      {kSite + "?locale=de#code=" + kCode40, ""},
      {kSite + "?locale=EN#code=" + kCode40, ""},
      {kSite + "?locale=en+#code=" + kCode40, ""},
      {kSite + "?locale=en&x=1#code=" + kCode40, ""},
      {kSite + "?locale=en&locale=en#code=" + kCode40, ""},
      {kSite + "#code=" + kCode40, ""},
      {kSite + "?#code=" + kCode40, ""},
      {kSite + "?locale=en&code=" + kCode40, ""},
      {kSite + "?locale=en", ""},
      {kSite + "?locale=en#" + kCode40, ""},
      {kSite + "?locale=en#code=" + kCode40 + "&x=1", ""},
      {kSite + "?locale=en#code=" + kCode40 + "!", ""},
      {kSite + "/?locale=en#code=" + kCode40, ""},
      {"http://sorvanta.test/app/web-handoff?locale=en#code=" + kCode40, ""},
      {"https://cdn.sorvanta.test/app/web-handoff?locale=en#code=" + kCode40, ""},
      {"https://sorvanta.test:8443/app/web-handoff?locale=en#code=" + kCode40, ""},
      {"https://u:p@sorvanta.test/app/web-handoff?locale=en#code=" + kCode40, ""},
      {" " + kSite + "?locale=en#code=" + kCode40, ""},
      {kSite + "?locale=en#code=" + kCode40 + "\n", ""},
      {"javascript:alert(1)", ""},
  };
  for (const Link& c : cases) {
    Outcome<std::string> link = check_handoff_url(c.text, "sorvanta.test");
    if (c.opened.empty()) {
      ASSERT_FALSE(link.ok()) << c.text;
      // All refusals share one error, whichever rule the link broke.
      EXPECT_EQ(link.error(), "WEB_BILLING_UNTRUSTED_URL") << c.text;
    } else {
      ASSERT_TRUE(link.ok()) << c.text << " " << link.error();
      // The result is compared with the normalised form and not with the input, since a caller
      // should open what was checked.
      EXPECT_EQ(*link, c.opened) << c.text;
    }
  }
}

struct Reply {
  long status;
  const char* body;
  const char* expected;  // the error, or "open" for the trusted link
};

TEST(BillingReply, MapsEveryReplyToOneAnswer) {
  const std::string link = kSite + "?locale=en#code=" + kCode40;
  // A fully valid body. Rows that pair it with 401, 302 or 500 show that the status decides before
  // the body can.
  const std::string good = R"({"error":0,"data":{"handoffUrl":")" + link + R"("}})";
  // A 401 means an expired login whatever the body says, and other statuses outside the success
  // rows give the general error without passing on the server's message. For a 200, "error" must
  // be the integer 0: 0.0, "0" and a missing field are all refused. After that the link must be a
  // string inside "data", so a number there or a link at the top level counts as missing.
  const Reply cases[] = {
      {200, good.c_str(), "open"},
      {201, good.c_str(), "open"},
      {401, good.c_str(), "SORVANTA_AUTH_EXPIRED"},
      {401, R"({"error":401,"message":"expired"})", "SORVANTA_AUTH_EXPIRED"},
      {302, good.c_str(), "WEB_BILLING_UNAVAILABLE"},
      {500, good.c_str(), "WEB_BILLING_UNAVAILABLE"},
      {502, R"({"error":502,"message":"SORVANTA_SERVICE_UNAVAILABLE"})", "WEB_BILLING_UNAVAILABLE"},
      {200, R"({"error":0.0,"data":{"handoffUrl":"x"}})", "WEB_BILLING_UNAVAILABLE"},
      {200, R"({"error":"0","data":{"handoffUrl":"x"}})", "WEB_BILLING_UNAVAILABLE"},
      {200, R"({"error":1,"message":"no plan"})", "WEB_BILLING_UNAVAILABLE"},
      {200, R"({"data":{"handoffUrl":"x"}})", "WEB_BILLING_UNAVAILABLE"},
      {200, R"([0])", "WEB_BILLING_UNAVAILABLE"},
      {200, R"({"error":0})", "WEB_BILLING_UNAVAILABLE: missing handoff URL"},
      {200, R"({"error":0,"data":null})", "WEB_BILLING_UNAVAILABLE: missing handoff URL"},
      {200, R"({"error":0,"data":{}})", "WEB_BILLING_UNAVAILABLE: missing handoff URL"},
      {200, R"({"error":0,"data":{"handoffUrl":7}})",
       "WEB_BILLING_UNAVAILABLE: missing handoff URL"},
      {200, R"({"error":0,"handoffUrl":"https://sorvanta.test/"})",
       "WEB_BILLING_UNAVAILABLE: missing handoff URL"},
      {200, R"({"error":0,"data":{"handoffUrl":"https://evil.test/app/web-handoff"}})",
       "WEB_BILLING_UNTRUSTED_URL"},
  };
  for (const Reply& c : cases) {
    Outcome<std::string> answer =
        check_billing_reply(c.status, json::parse(c.body), "sorvanta.test");
    if (std::string(c.expected) == "open") {
      ASSERT_TRUE(answer.ok()) << c.body;
      // An accepted reply answers with the bare link, not with the JSON around it.
      EXPECT_EQ(*answer, link);
    } else {
      ASSERT_FALSE(answer.ok()) << c.status << " " << c.body;
      EXPECT_EQ(answer.error(), c.expected) << c.status << " " << c.body;
    }
  }
}

}  // namespace
}  // namespace sorvanta
