/*
 * Covers the command that opens the website's pricing page, the helper that hands an address to
 * the browser, and the store commands that answer with a fixed error. Each command test fills a
 * CommandEnv by hand with just a config and an opener, then dispatches and reads the answer. The
 * opener's list shows whether an address got as far as the browser.
 */
#include <gtest/gtest.h>

#include "account/browser_open.h"
#include "account/website_pricing.h"
#include "account_flows/recording_opener.h"
#include "app/dispatcher.h"

namespace sorvanta {
namespace {

struct Answer {
  bool ok = false;
  std::string text;
};

Answer dispatch(const CommandEnv& env, const std::string& name, const char* args) {
  Answer answer;
  // The callbacks write to a local by reference, so they must run before this function returns. An
  // unknown command name fails the check below and leaves the answer empty and not ok.
  bool handled = dispatch_command(name, json::parse(args), env,
                                  CommandAnswer{[&](std::string text) {
                                                  answer = {true, std::move(text)};
                                                },
                                                [&](std::string error) {
                                                  answer = {false, std::move(error)};
                                                }});
  EXPECT_TRUE(handled) << name;
  return answer;
}

struct Pricing {
  const char* locale;
  const char* opened;  // nullptr: refused
};

TEST(WebsitePricing, OpensTheNineLocalePagesOnly) {
  AppConfig config = app_config();
  // Fixing the origin lets the rows below spell out complete addresses.
  config.website_origin = "https://sorvanta.test";
  // English has no locale part in its path; the other eight do. The match is exact, so "EN" and
  // "zh-hans" are refused just like the unknown "de".
  const Pricing cases[] = {
      {"en", "https://sorvanta.test/pricing"},
      {"zh-Hans", "https://sorvanta.test/zh-Hans/pricing"},
      {"zh-Hant", "https://sorvanta.test/zh-Hant/pricing"},
      {"ja", "https://sorvanta.test/ja/pricing"},
      {"ko", "https://sorvanta.test/ko/pricing"},
      {"es", "https://sorvanta.test/es/pricing"},
      {"pt", "https://sorvanta.test/pt/pricing"},
      {"id", "https://sorvanta.test/id/pricing"},
      {"th", "https://sorvanta.test/th/pricing"},
      {"de", nullptr},
      {"EN", nullptr},
      {"zh-hans", nullptr},
      {"", nullptr},
  };
  for (const Pricing& c : cases) {
    // A new opener for each row means its list holds only what this row opened.
    RecordingOpener opener;
    CommandEnv env;
    env.config = &config;
    env.opener = &opener;
    // The pointer from c_str() stays valid through the call, because the temporary string lives
    // until the end of the full expression.
    Answer answer = dispatch(env, "open_website_pricing",
                             (R"({"locale":")" + std::string(c.locale) + R"("})").c_str());
    if (c.opened == nullptr) {
      // The locale is refused twice over: the dispatcher rejects it as an argument, and the
      // function called directly rejects it again. Neither way may reach the opener.
      EXPECT_FALSE(answer.ok) << c.locale;
      EXPECT_EQ(answer.text.rfind("invalid args `locale` for command `open_website_pricing`", 0),
                0u)
          << answer.text;
      EXPECT_TRUE(opener.opened().empty()) << c.locale;
      EXPECT_FALSE(open_website_pricing(env.for_account(), c.locale).ok()) << c.locale;
      EXPECT_TRUE(opener.opened().empty()) << c.locale;
    } else {
      EXPECT_TRUE(answer.ok) << c.locale << " " << answer.text;
      EXPECT_EQ(answer.text, "null");
      EXPECT_EQ(opener.opened(), std::vector<std::string>{c.opened});
    }
  }
}

TEST(WebsitePricing, ABrowserThatWillNotStartIsReported) {
  AppConfig config = app_config();
  RecordingOpener opener;
  opener.fail_with("no default browser");
  CommandEnv env;
  env.config = &config;
  env.opener = &opener;
  Answer answer = dispatch(env, "open_website_pricing", R"({"locale":"ja"})");
  EXPECT_FALSE(answer.ok);
  EXPECT_EQ(answer.text, "WEB_BILLING_BROWSER_UNAVAILABLE");

  // Having no opener at all gives the same answer as one that fails.
  env.opener = nullptr;
  EXPECT_EQ(dispatch(env, "open_website_pricing", R"({"locale":"ja"})").text,
            "WEB_BILLING_BROWSER_UNAVAILABLE");
}

TEST(BrowserOpen, HandsOverOneCleanAddressOrNothing) {
  // Blanks, control characters and DEL are refused wherever they stand. The last two rows are
  // UTF-8 for a no-break space and for the control character U+0085, so bytes outside ASCII get no
  // way round the rule.
  const std::pair<const char*, bool> cases[] = {
      {"https://sorvanta.test/pricing", true},   {"https://sorvanta.test/a b", false},
      {"https://sorvanta.test/\tx", false},      {"https://sorvanta.test/\nx", false},
      {"https://sorvanta.test/\rx", false},      {"https://sorvanta.test/\x7Fx", false},
      {" https://sorvanta.test/", false},        {"https://sorvanta.test/\xC2\xA0", false},
      {"https://sorvanta.test/\xC2\x85", false},
  };
  for (const auto& [address, opens] : cases) {
    RecordingOpener opener;
    EXPECT_EQ(open_in_browser(&opener, address).ok(), opens) << address;
    // A refused address must not reach the opener at all, which an error alone would not prove.
    EXPECT_EQ(opener.opened().size(), opens ? 1u : 0u) << address;
  }
  EXPECT_FALSE(open_in_browser(nullptr, "https://sorvanta.test/").ok());
}

struct Store {
  const char* command;
  const char* args;
  const char* error;
};

TEST(StoreCommands, AlwaysAnswerStoreUnavailable) {
  const char* purchases =
      "STORE_UNAVAILABLE: App Store purchases are only available in the Mac App Store edition";
  const char* restore =
      "STORE_UNAVAILABLE: Restore Purchases is only available in the Mac App Store edition";
  // An empty productId and a null language are valid arguments, so these rows get past the
  // argument check to the fixed answer. Only the wording differs between purchases and restore.
  const Store cases[] = {
      {"store_products", "{}", purchases},
      {"store_purchase", R"({"productId":""})", purchases},
      {"store_purchase", R"({"productId":"pro.month","language":"ja"})", purchases},
      {"store_restore", "{}", restore},
      {"store_restore", R"({"language":null})", restore},
  };
  AppConfig config = app_config();
  RecordingOpener opener;
  CommandEnv env;
  env.config = &config;
  env.opener = &opener;
  for (const Store& c : cases) {
    Answer answer = dispatch(env, c.command, c.args);
    EXPECT_FALSE(answer.ok) << c.command;
    EXPECT_EQ(answer.text, c.error) << c.command << " " << c.args;
  }
  // The rows share one opener, so a single check at the end covers them all.
  EXPECT_TRUE(opener.opened().empty());
  // Arguments are checked before the fixed answer is given: a missing productId is reported as
  // such, unlike the empty one above.
  EXPECT_EQ(dispatch(env, "store_purchase", "{}").text.rfind("invalid args `productId`", 0), 0u);
}

}  // namespace
}  // namespace sorvanta
