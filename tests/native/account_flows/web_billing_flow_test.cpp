/*
 * Checks the command that asks the service for a hand-off link and opens it in the browser. A test
 * saves a token or leaves the keyring without one, may script the service's reply, then dispatches
 * the command. It compares the answer text, the recorded request and the addresses the opener
 * received. Token and script must be in place before the dispatch, because the command has
 * finished when dispatch() returns.
 */
#include <gtest/gtest.h>

#include "account_flows/flow_fixture.h"

namespace sorvanta {
namespace {

constexpr const char* kHandoff = "/v1/auth/web-handoff";

class WebBilling : public FlowTest {
 protected:
  // The token comes from the service itself, so the service recognises it. fresh() empties the
  // keyring, so this has to be called again after it.
  void sign_in() { save_token(service().session_token()); }
  void script_handoff(const json& reply) {
    service().script({{"method", "POST"}, {"path", kHandoff}, {"reply", reply}});
  }
  // The body always reports success, so passing a status such as 401 tests the status alone.
  static json handoff_reply(const std::string& link, int status = 200) {
    return {{"status", status},
            {"json", {{"error", 0}, {"message", "ok"}, {"data", {{"handoffUrl", link}}}}}};
  }
};

TEST_F(WebBilling, OpensExactlyTheServicesLink) {
  sign_in();
  Answer answer = dispatch("open_web_billing", {{"language", "Hans"}});
  ASSERT_TRUE(answer.ok) << answer.text;
  EXPECT_EQ(answer.text, "null");
  json sent = requests(kHandoff);
  ASSERT_EQ(sent.size(), 1u);
  // The language goes into the body just as it was given; the full "zh-Hans" appears only in the
  // link the service sends back.
  EXPECT_EQ(sent[0]["body"], R"({"locale":"Hans","returnTo":"pricing"})");
  EXPECT_TRUE(testing::record_header(sent[0], "authorization").has_value());
  ASSERT_EQ(opener_->opened().size(), 1u);
  EXPECT_TRUE(opener_->opened()[0].starts_with(
      "https://sorvanta.test/app/web-handoff?locale=zh-Hans#code="))
      << opener_->opened()[0];

  // Resetting makes index 0 below the request of this second dispatch. Without a language the
  // locale sent is "en".
  fresh();
  sign_in();
  ASSERT_TRUE(dispatch("open_web_billing").ok);
  EXPECT_EQ(requests(kHandoff)[0]["body"], R"({"locale":"en","returnTo":"pricing"})");
}

TEST_F(WebBilling, OpensTheNormalisedFormOfTheLink) {
  const std::string code(40, 'K');
  sign_in();
  script_handoff(
      handoff_reply("https://WWW.Sorvanta.TEST:443/app/web-handoff?locale=zh-Hant#code=" + code));
  ASSERT_TRUE(dispatch("open_web_billing").ok);
  EXPECT_EQ(opener_->opened(),
            std::vector<std::string>{
                "https://www.sorvanta.test/app/web-handoff?locale=zh-Hant#code=" + code});
}

struct Refusal {
  json reply;  // scripted hand-off reply; null: no session at all
  const char* error;
};

TEST_F(WebBilling, NeverOpensAnythingOnAFailure) {
  const std::string good =
      "https://sorvanta.test/app/web-handoff?locale=en#code=" + std::string(40, 'a');
  // The 401 row carries a good link, so the status alone refuses it. The link rows each change one
  // thing: the locale, a code of 39 characters where 40 pass, or the host. A body of 8388609
  // bytes, one over 8 MiB, counts as unavailable, but a connection dropped before or during the
  // reply is a network error.
  const Refusal cases[] = {
      {nullptr, "SORVANTA_AUTH_REQUIRED"},
      {handoff_reply(good, 401), "SORVANTA_AUTH_EXPIRED"},
      {{{"status", 502}, {"body", "<html>bad gateway</html>"}}, "WEB_BILLING_UNAVAILABLE"},
      {{{"status", 200}, {"json", {{"error", 7}, {"message", "no"}}}}, "WEB_BILLING_UNAVAILABLE"},
      {{{"status", 200}, {"json", {{"error", 0}, {"data", json::object()}}}},
       "WEB_BILLING_UNAVAILABLE: missing handoff URL"},
      {handoff_reply("https://sorvanta.test/app/web-handoff?locale=de#code=" +
                     std::string(40, 'a')),
       "WEB_BILLING_UNTRUSTED_URL"},
      {handoff_reply("https://sorvanta.test/app/web-handoff?locale=en#code=" +
                     std::string(39, 'a')),
       "WEB_BILLING_UNTRUSTED_URL"},
      {handoff_reply("https://evil.test/app/web-handoff?locale=en#code=" + std::string(40, 'a')),
       "WEB_BILLING_UNTRUSTED_URL"},
      {{{"status", 200}, {"bodyBytes", 8388609}, {"bodyFill", "json-string"}},
       "WEB_BILLING_UNAVAILABLE"},
      {{{"status", 200}, {"drop", "before-head"}}, "WEB_BILLING_NETWORK"},
      {{{"status", 200}, {"drop", "mid-body"}, {"body", std::string(4096, 'x')}},
       "WEB_BILLING_NETWORK"},
  };
  for (const Refusal& c : cases) {
    fresh();
    if (!c.reply.is_null()) {
      sign_in();
      script_handoff(c.reply);
    }
    Answer answer = dispatch("open_web_billing");
    // The dump is cut to 200 characters because one row scripts a body of 4096.
    EXPECT_FALSE(answer.ok) << c.reply.dump().substr(0, 200);
    EXPECT_EQ(answer.text, c.error) << c.reply.dump().substr(0, 200);
    EXPECT_TRUE(opener_->opened().empty()) << c.error;
  }
  // fresh() reset the records for each row, so this counts the last row only: a reply dropped
  // halfway is not requested again.
  EXPECT_TRUE(requests(kHandoff).size() == 1u);
}

TEST_F(WebBilling, ReportsABrowserThatWillNotStart) {
  sign_in();
  // This must follow SetUp, which creates the opener. The reason given here does not appear in the
  // answer, only the fixed code does.
  opener_->fail_with("no default browser");
  EXPECT_EQ(dispatch("open_web_billing").text, "WEB_BILLING_BROWSER_UNAVAILABLE");
}

TEST_F(WebBilling, AnUnreadableSessionIsReportedAsItIs) {
  // A keyring that fails to read is kept apart from an empty one: the cause is reported in place
  // of SORVANTA_AUTH_REQUIRED, and no request is made.
  store_->read_failure = "the keyring is locked";
  EXPECT_EQ(dispatch("open_web_billing").text,
            "could not read the saved session: the keyring is locked");
  EXPECT_TRUE(service().requests().empty());
}

}  // namespace
}  // namespace sorvanta
