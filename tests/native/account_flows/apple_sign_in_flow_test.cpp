/*
 * Drives Apple sign-in and binding through the dispatched commands: start a web session, open the
 * browser, wait and poll until a final status, then send the credential to the service. The
 * fixture supplies a fake service, a browser opener that records addresses and a clock that
 * records waits, so minutes of polling need no real time. Tests either plan the statuses the
 * service goes through or script a fixed reply for one endpoint, and must do so before
 * dispatching. Besides the answer, they check which requests were made and that the saved session
 * changed only when it should.
 */
#include <gtest/gtest.h>

#include "account/apple_web_records.h"
#include "account_flows/flow_fixture.h"

namespace sorvanta {
namespace {

using std::chrono::milliseconds;

constexpr const char* kStart = "/v1/auth/apple/desktop/start";
constexpr const char* kPoll = "/v1/auth/apple/desktop/poll";

class AppleSignIn : public FlowTest {
 protected:
  // Sets up the service's own sequence of statuses and its credential, whereas the two script
  // functions below replace the reply of one endpoint altogether.
  void plan(const json& next) { service().post("/apple/next", next); }
  int script_poll(const json& reply) {
    return service().script({{"method", "POST"}, {"path", kPoll}, {"reply", reply}});
  }
  int script_start(const json& reply) {
    return service().script({{"method", "POST"}, {"path", kStart}, {"reply", reply}});
  }
  // A valid reply that the refusal cases alter one field at a time, so that each error can be
  // traced to that field.
  static json good_start() {
    return {{"authorizationUrl", std::string(kAppleAuthorizePrefix) + "client_id=x"},
            {"expiresIn", 120},
            {"pollToken", std::string(24, 'p')},
            {"sessionId", std::string(24, 's')}};
  }
};

TEST_F(AppleSignIn, CompletesAfterPendingPollsAndKeepsTheTokenInTheKeyring) {
  // Four statuses mean four polls. There are also four waits of 1200 ms, since a wait comes before
  // every poll, including the first.
  plan({{"statuses", {"pending", "pending", "pending", "complete"}}});
  Answer answer = dispatch("auth_login_apple", {{"language", "ja"}});
  ASSERT_TRUE(answer.ok) << answer.text;

  json result = answer.value();
  EXPECT_EQ(result["status"], 200);
  EXPECT_EQ(result["body"]["error"], 0);
  EXPECT_FALSE(result["body"].contains("accessToken"));
  std::optional<std::string> token = saved_token();
  ASSERT_TRUE(token.has_value());
  // The token belongs in the keyring only; the text answered to the page must not contain it
  // anywhere.
  EXPECT_EQ(answer.text.find(*token), std::string::npos);

  ASSERT_EQ(opener_->opened().size(), 1u);
  EXPECT_TRUE(opener_->opened()[0].starts_with(kAppleAuthorizePrefix));
  EXPECT_EQ(clock_->sleeps(), std::vector<milliseconds>(4, milliseconds(1200)));

  json polls = requests(kPoll);
  ASSERT_EQ(polls.size(), 4u);
  EXPECT_EQ(requests(kStart)[0]["body"], "{}");
  std::string poll_body = polls[0]["body"];
  // The keys are sent in alphabetical order, so pollToken comes before sessionId.
  EXPECT_TRUE(poll_body.starts_with(R"({"pollToken":")")) << poll_body;

  json logins = requests("/v1/auth/login");
  ASSERT_EQ(logins.size(), 1u);
  json login = json::parse(logins[0]["body"].get<std::string>());
  EXPECT_EQ(login["login_type"], "apple_login");
  EXPECT_EQ(login["login_platform"], "windows");
  EXPECT_EQ(login["register_platform"], "windows");
  // The credential goes to the sign-in request and nowhere else.
  EXPECT_EQ(answer.text.find(login["identityToken"].get<std::string>()), std::string::npos);
  EXPECT_EQ(answer.text.find(login["authorizationCode"].get<std::string>()), std::string::npos);
  // Covers the start, poll and login requests alike: none carries a session, and all carry the
  // language given to the command.
  for (const json& record : service().requests()) {
    EXPECT_FALSE(testing::record_header(record, "authorization").has_value()) << record["target"];
    EXPECT_EQ(testing::record_header(record, "x-custom-lang"), "ja");
  }
}

TEST_F(AppleSignIn, ACredentialWithoutEmailAndNameSendsNulls) {
  // A missing email or name must be sent as an explicit null rather than left out, which the
  // search in the raw body shows.
  plan({{"statuses", {"complete"}}, {"credential", {{"email", nullptr}, {"name", nullptr}}}});
  ASSERT_TRUE(dispatch("auth_login_apple").ok);
  std::string body = requests("/v1/auth/login")[0]["body"];
  EXPECT_NE(body.find(R"("email":null)"), std::string::npos) << body;
  EXPECT_NE(body.find(R"("name":null)"), std::string::npos) << body;
  EXPECT_TRUE(body.starts_with(R"({"apple_id":)")) << body;
}

struct Final {
  json poll_reply;  // scripted reply of every poll
  // The complete error text, compared exactly.
  const char* error;
};

TEST_F(AppleSignIn, EachFinalStatusEndsTheSignInWithoutTouchingTheSession) {
  // Has no nonce. It is paired with a pending status below, to show that an incomplete credential
  // makes the reply invalid even before completion.
  const json credential_without_nonce = {
      {"apple_id", "1"}, {"authorizationCode", "c"}, {"identityToken", "t"}};
  // Statuses are case-sensitive, so "Complete" is unknown, and a status wrapped in "data" is not
  // looked for. A message from the service is passed on with its spaces, as " busy " shows, but a
  // blank one gives way to a fixed text. A dropped connection keeps the general network error
  // without the Apple prefix.
  const Final cases[] = {
      {{{"status", 200}, {"json", {{"status", "expired"}}}},
       "APPLE_AUTH_EXPIRED: web sign-in expired"},
      {{{"status", 200}, {"json", {{"status", "cancelled"}}}},
       "APPLE_AUTH_CANCELLED: user cancelled"},
      {{{"status", 200}, {"json", {{"status", "failed"}}}},
       "APPLE_AUTH_FAILED: Apple rejected the credential"},
      {{{"status", 200}, {"json", {{"status", "Complete"}}}},
       "APPLE_AUTH_UNAVAILABLE: unknown web sign-in status"},
      {{{"status", 200}, {"json", {{"status", "complete"}}}},
       "APPLE_AUTH_INVALID_CREDENTIAL: missing web credential"},
      {{{"status", 200}, {"json", {{"status", "complete"}, {"credential", nullptr}}}},
       "APPLE_AUTH_INVALID_CREDENTIAL: missing web credential"},
      {{{"status", 200},
        {"json", {{"status", "pending"}, {"credential", credential_without_nonce}}}},
       "APPLE_AUTH_UNAVAILABLE: invalid web sign-in status"},
      {{{"status", 200}, {"json", {{"data", {{"status", "complete"}}}}}},
       "APPLE_AUTH_UNAVAILABLE: invalid web sign-in status"},
      {{{"status", 503}, {"json", {{"error", 503}, {"message", " busy "}}}},
       "APPLE_AUTH_UNAVAILABLE:  busy "},
      {{{"status", 409}, {"json", {{"error", 409}, {"message", "  "}}}},
       "APPLE_AUTH_UNAVAILABLE: could not finish Apple web sign-in"},
      {{{"status", 200}, {"body", "<html>"}}, "APPLE_AUTH_UNAVAILABLE: invalid web sign-in status"},
      {{{"status", 200},
        {"drop", "mid-body"},
        {"json", {{"status", "pending"}, {"pad", std::string(4096, 'x')}}}},
       "SORVANTA_NETWORK_ERROR"},
  };
  for (const Final& c : cases) {
    // The single poll expected below is counted per case, so the fixture is renewed before the
    // token and the script are put in place.
    fresh();
    save_token("earlier-session");
    script_poll(c.poll_reply);
    Answer answer = dispatch("auth_login_apple");
    EXPECT_FALSE(answer.ok) << c.poll_reply.dump();
    EXPECT_EQ(answer.text, c.error) << c.poll_reply.dump();
    // One poll shows that none of these replies is retried, not even the 503 or the dropped
    // connection.
    EXPECT_EQ(requests(kPoll).size(), 1u) << c.poll_reply.dump();
    EXPECT_TRUE(requests("/v1/auth/login").empty());
    EXPECT_EQ(saved_token(), "earlier-session");
  }
}

struct Window {
  // Lifetime in seconds as the service states it, before it is limited to between 30 and 300.
  int expires_in;
  milliseconds wait;  // how far the clock moves during each 1.2 s wait
  std::size_t polls;
};

// Each round waits, polls and only then looks at the deadline. With 1300 ms steps, 23 waits end at
// 29.9 s, still inside the 30 s window, so a 24th wait follows; it ends at 31.2 s and its poll is
// still made.
TEST_F(AppleSignIn, PollsUntilTheClampedDeadlineAndOnceAfterTheWaitThatCrossesIt) {
  const Window cases[] = {
      {0, milliseconds(1200), 25},        // 30 s: the 25th wait ends on the deadline
      {120, milliseconds(1200), 100},     // 120 s
      {100000, milliseconds(1200), 250},  // 300 s
      {0, milliseconds(1300), 24},        // the 24th wait ends 1.2 s past the deadline
      {30, milliseconds(40000), 1},       // one wait longer than the window: one poll
  };
  for (const Window& c : cases) {
    fresh();
    // Replaces the clock by one that advances by the case's step, then points the environment at
    // it before the command runs.
    clock_.emplace(c.wait);
    env_.wait_clock = &*clock_;
    plan({{"statuses", {"pending"}}, {"expiresIn", c.expires_in}});
    Answer answer = dispatch("auth_login_apple");
    EXPECT_EQ(answer.text, "APPLE_AUTH_EXPIRED: web sign-in expired") << c.expires_in;
    EXPECT_EQ(requests(kPoll).size(), c.polls) << c.expires_in << " " << c.wait.count();
    // The requested wait is 1200 ms in all cases, even where the clock moves by a different
    // amount.
    EXPECT_EQ(clock_->sleeps(), std::vector<milliseconds>(c.polls, milliseconds(1200)));
  }
}

// Two kinds of refusal are told apart. A wrong shape, such as a "data" wrapper or an expiresIn of
// -1 or 1.5, is an invalid response; a well-formed reply with an unacceptable address or token is
// an unsafe one.
TEST_F(AppleSignIn, AStartReplyThatIsNotSafeOpensNothing) {
  json wrapped = {{"error", 0}, {"data", good_start()}};
  json http = good_start();
  http["authorizationUrl"] = "http://appleid.apple.com/auth/authorize?x";
  json upper = good_start();
  // The address is compared byte for byte with the expected prefix, so capitals in the host are
  // refused although host names ignore case.
  upper["authorizationUrl"] = "https://AppleID.apple.com/auth/authorize?x";
  json short_token = good_start();
  // 19 characters are too few, while the 24 of good_start() pass.
  short_token["pollToken"] = std::string(19, 'p');
  json negative = good_start();
  negative["expiresIn"] = -1;
  json fraction = good_start();
  fraction["expiresIn"] = 1.5;
  const std::pair<json, const char*> cases[] = {
      {{{"status", 200}, {"json", wrapped}},
       "APPLE_AUTH_UNAVAILABLE: invalid web sign-in response"},
      {{{"status", 200}, {"json", negative}},
       "APPLE_AUTH_UNAVAILABLE: invalid web sign-in response"},
      {{{"status", 200}, {"json", fraction}},
       "APPLE_AUTH_UNAVAILABLE: invalid web sign-in response"},
      {{{"status", 200}, {"json", http}}, "APPLE_AUTH_UNAVAILABLE: unsafe web sign-in response"},
      {{{"status", 200}, {"json", upper}}, "APPLE_AUTH_UNAVAILABLE: unsafe web sign-in response"},
      {{{"status", 200}, {"json", short_token}},
       "APPLE_AUTH_UNAVAILABLE: unsafe web sign-in response"},
      {{{"status", 500}, {"json", {{"error", 1}, {"message", "maintenance"}}}},
       "APPLE_AUTH_UNAVAILABLE: maintenance"},
      {{{"status", 502}, {"body", "bad gateway"}},
       "APPLE_AUTH_UNAVAILABLE: SORVANTA_SERVICE_UNAVAILABLE"},
      {{{"status", 409}, {"json", {{"error", 409}, {"message", ""}}}},
       "APPLE_AUTH_UNAVAILABLE: could not start Apple web sign-in"},
  };
  for (const auto& [reply, error] : cases) {
    fresh();
    script_start(reply);
    Answer answer = dispatch("auth_login_apple");
    EXPECT_EQ(answer.text, error) << reply.dump();
    // The reply is judged before the browser is involved, so a refused one opens no page and
    // starts no polling.
    EXPECT_TRUE(opener_->opened().empty()) << reply.dump();
    EXPECT_TRUE(requests(kPoll).empty());
  }
}

TEST_F(AppleSignIn, ABrowserThatWillNotOpenEndsTheSignIn) {
  // The start request succeeds here; the opener's own reason is added to the error, and no poll
  // follows.
  opener_->fail_with("no handler for https");
  Answer answer = dispatch("auth_login_apple");
  EXPECT_EQ(answer.text, "APPLE_AUTH_UNAVAILABLE: could not open browser: no handler for https");
  EXPECT_TRUE(requests(kPoll).empty());
}

TEST_F(AppleSignIn, ASessionThatChangedWhileWaitingIsNotReplaced) {
  // Each pair is the session before the sign-in and the one found later, with nullopt for none.
  // They cover a session that appears, one that is replaced and one that is removed.
  const std::pair<std::optional<std::string>, std::optional<std::string>> cases[] = {
      {std::nullopt, "signed-in-meanwhile"},
      {"first-account", "second-account"},
      {"first-account", std::nullopt},
  };
  for (const auto& [before, meanwhile] : cases) {
    fresh();
    if (before) save_token(*before);
    clock_->on_sleep = [&, meanwhile = meanwhile](std::size_t sleeps) {
      // The change happens at the second wait, after the command has started and before the third
      // poll returns "complete".
      if (sleeps != 2) return;
      if (meanwhile) {
        save_token(*meanwhile);
      } else {
        ASSERT_TRUE(store_->remove(kSessionService, kSessionAccount).ok());
      }
    };
    plan({{"statuses", {"pending", "pending", "complete"}}});
    Answer answer = dispatch("auth_login_apple");
    EXPECT_FALSE(answer.ok);
    EXPECT_EQ(answer.text,
              "APPLE_AUTH_UNAVAILABLE: the saved session changed during Apple sign-in");
    // What was stored meanwhile stays, including nothing at all after a removal; the new Apple
    // session is not saved over it.
    EXPECT_EQ(saved_token(), meanwhile);
  }
}

TEST_F(AppleSignIn, BindingNeedsASessionBeforeTheBrowserOpens) {
  // Binding reads the session first, so without one not even the start request is sent.
  Answer answer = dispatch("account_bind_apple");
  EXPECT_EQ(answer.text, "SORVANTA_AUTH_REQUIRED");
  EXPECT_TRUE(opener_->opened().empty());
  EXPECT_TRUE(service().requests().empty());

  // A keyring that cannot be read is reported as such and not mistaken for being signed out.
  store_->read_failure = "the keyring is locked";
  answer = dispatch("account_bind_apple");
  EXPECT_EQ(answer.text, "could not read the saved session: the keyring is locked");
  EXPECT_TRUE(opener_->opened().empty());
}

TEST_F(AppleSignIn, BindingSendsTheCredentialWithTheSessionToken) {
  std::string token = service().session_token();
  save_token(token);
  plan({{"statuses", {"pending", "complete"}}, {"credential", {{"name", nullptr}}}});
  Answer answer = dispatch("account_bind_apple", {{"language", "en"}});
  ASSERT_TRUE(answer.ok) << answer.text;
  EXPECT_EQ(answer.value()["status"], 200);
  EXPECT_EQ(answer.value()["body"]["error"], 0);
  // Binding adds Apple to the current account and leaves the saved token as it was.
  EXPECT_EQ(saved_token(), token);

  json binds = requests("/v1/users/bind_apple");
  ASSERT_EQ(binds.size(), 1u);
  std::string body = binds[0]["body"];
  EXPECT_NE(body.find(R"("bind_type":0)"), std::string::npos) << body;
  EXPECT_NE(body.find(R"("name":null)"), std::string::npos) << body;
  // Unlike sign-in, which sends a null email, binding leaves the field out entirely.
  EXPECT_EQ(body.find("email"), std::string::npos) << body;
  // The session token goes with the bind request but not with the poll, which is identified by its
  // own pollToken.
  EXPECT_EQ(testing::record_header(binds[0], "authorization"), "Bearer " + token);
  EXPECT_FALSE(testing::record_header(requests(kPoll)[0], "authorization").has_value());

  // A refusal of the service is an answer, not an error.
  script_poll({{"status", 200},
               {"json",
                {{"status", "complete"},
                 {"credential",
                  {{"apple_id", "x"},
                   {"authorizationCode", "unknown"},
                   {"identityToken", "t"},
                   {"nonce", "n"}}}}}});
  answer = dispatch("account_bind_apple");
  ASSERT_TRUE(answer.ok) << answer.text;
  // The service's error number arrives in the body of a successful answer, so a caller has to
  // check the body as well as `ok`.
  EXPECT_EQ(answer.value()["body"]["error"], 40003);
}

}  // namespace
}  // namespace sorvanta
