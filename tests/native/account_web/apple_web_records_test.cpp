/*
 * Checks the functions that read the replies of Apple's browser sign-in and build the request
 * bodies sent afterwards. A reader takes parsed JSON and gives back an empty optional when the
 * shape is wrong. Whether the content is acceptable is a separate, later step: is_safe_apple_start
 * judges the address and tokens, apple_sign_in_window limits the time, and require_web_credential
 * insists on a credential. No service or browser takes part.
 */
#include "account/apple_web_records.h"

#include <gtest/gtest.h>

#include <string>

namespace sorvanta {
namespace {

const std::string kUrl = "https://appleid.apple.com/auth/authorize?client_id=x&state=y";
// Twenty characters is the shortest token that is_safe_apple_start accepts; the table below
// refuses 19.
const std::string kToken20(20, 't');

struct StartRead {
  std::string body;
  bool readable;
};

TEST(AppleStartReply, ReadsOnlyTheTopLevelRecord) {
  // The expiry is pasted in as raw JSON text, so a row can make it a fraction, a string or null.
  auto object = [](const std::string& expires) {
    return R"({"authorizationUrl":")" + kUrl + R"(","expiresIn":)" + expires + R"(,"pollToken":")" +
           kToken20 + R"(","sessionId":")" + kToken20 + R"("})";
  };
  // The expiry must be a whole number that is not negative, and its size is not limited here.
  // 120.0 is refused although it equals 120, because the parser stores it as a floating-point
  // value. The record may also come as an array of its four values in order, but one missing value
  // fails either form, and a record wrapped in "data" is not looked for.
  const StartRead cases[] = {
      {object("0"), true},
      {object("120"), true},
      {object("100000"), true},
      {object("-1"), false},
      {object("1.5"), false},
      {object("120.0"), false},
      {object("\"120\""), false},
      {object("null"), false},
      {R"({"error":0,"data":)" + object("120") + "}", false},
      {R"({"authorizationUrl":")" + kUrl + R"(","expiresIn":120,"pollToken":")" + kToken20 +
           R"("})",
       false},
      {R"({"authorizationUrl":7,"expiresIn":120,"pollToken":"a","sessionId":"b","x":1})", false},
      {R"([")" + kUrl + R"(",120,")" + kToken20 + R"(",")" + kToken20 + R"("])", true},
      {R"([")" + kUrl + R"(",120,")" + kToken20 + R"("])", false},
      {R"("text")", false},
  };
  for (const StartRead& c : cases) {
    EXPECT_EQ(read_web_apple_start(json::parse(c.body)).has_value(), c.readable) << c.body;
  }
  auto start = read_web_apple_start(json::parse(object("120")));
  ASSERT_TRUE(start.has_value());
  EXPECT_EQ(start->authorization_url, kUrl);
  EXPECT_EQ(start->expires_in, 120u);
}

struct Safety {
  std::string url;
  std::string poll_token;
  std::string session_id;
  bool safe;
};

TEST(AppleStartReply, OpensOnlyApplesAuthorizationPage) {
  // The address must begin with the exact authorization page and its question mark. It is compared
  // as text, so even a capital in the host is refused, although hosts ignore case. Nothing need
  // follow the question mark, but a blank or a line break there is refused.
  const Safety cases[] = {
      {kUrl, kToken20, kToken20, true},
      {"https://appleid.apple.com/auth/authorize?", kToken20, kToken20, true},
      {kUrl, std::string(19, 't'), kToken20, false},
      {kUrl, kToken20, std::string(19, 's'), false},
      {"https://appleid.apple.com/auth/authorize", kToken20, kToken20, false},
      {"https://AppleID.apple.com/auth/authorize?x", kToken20, kToken20, false},
      {"https://appleid.apple.com/AUTH/authorize?x", kToken20, kToken20, false},
      {"http://appleid.apple.com/auth/authorize?x", kToken20, kToken20, false},
      {"https://appleid.apple.com.evil.test/auth/authorize?x", kToken20, kToken20, false},
      {"https://appleid.apple.com/auth/authorize?x y", kToken20, kToken20, false},
      {"https://appleid.apple.com/auth/authorize?x\n", kToken20, kToken20, false},
  };
  for (const Safety& c : cases) {
    // The lifetime is 120 in each row, so only the address and the two token lengths can change
    // the result.
    EXPECT_EQ(is_safe_apple_start(WebAppleStart{c.url, 120, c.poll_token, c.session_id}), c.safe)
        << c.url << " " << c.poll_token.size() << " " << c.session_id.size();
  }
}

// The seconds are held between 30 and 300, so 29 becomes 30 and 301 becomes 300. This is where an
// expiry of 0 or 100000, which the reader lets through, is brought into range.
TEST(AppleStartReply, SignInWindowIsClamped) {
  const std::pair<std::uint64_t, long> cases[] = {{0, 30},    {29, 30},   {30, 30},     {120, 120},
                                                  {300, 300}, {301, 300}, {100000, 300}};
  for (auto [expires_in, seconds] : cases) {
    EXPECT_EQ(apple_sign_in_window(expires_in).count(), seconds) << expires_in;
  }
}

// Holds every field, the optional email and name included, so the body tests can show which ones
// each request carries.
const char* kCredential =
    R"({"apple_id":"001.abc","authorizationCode":"c1","email":"a@b.test","identityToken":"jwt",)"
    R"("name":"Ann","nonce":"n1"})";

struct PollRead {
  std::string body;
  bool readable;
  bool has_credential;
};

TEST(ApplePollReply, ReadsStatusAndCredential) {
  // A null credential counts as absent, but one that is present must be complete: without its
  // nonce the whole poll is unreadable, even while pending. Email and name may be missing, yet an
  // email of the wrong type still fails. The array form needs both places, credential first, so
  // ["pending"] is refused.
  const PollRead cases[] = {
      {R"({"status":"pending"})", true, false},
      {R"({"status":"pending","credential":null})", true, false},
      {R"({"status":"complete","credential":)" + std::string(kCredential) + "}", true, true},
      {R"({"status":"complete","credential":{"apple_id":"1","authorizationCode":"c",)"
       R"("identityToken":"t","nonce":"n"}})",
       true, true},
      {R"({"status":"pending","credential":{"apple_id":"1","authorizationCode":"c",)"
       R"("identityToken":"t"}})",
       false, false},
      {R"({"status":"complete","credential":{"apple_id":"1","authorizationCode":"c",)"
       R"("identityToken":"t","nonce":"n","email":5}})",
       false, false},
      {R"({"status":"complete","credential":"token"})", false, false},
      {R"({"credential":null})", false, false},
      {R"({"status":1})", false, false},
      {R"([null,"pending"])", true, false},
      {R"(["pending"])", false, false},
      {R"({"data":{"status":"complete"}})", false, false},
  };
  for (const PollRead& c : cases) {
    auto poll = read_web_apple_poll(json::parse(c.body));
    ASSERT_EQ(poll.has_value(), c.readable) << c.body;
    // An unreadable reply has no credential to look at, so has_credential matters only in the
    // readable rows.
    if (poll) {
      EXPECT_EQ(poll->credential.has_value(), c.has_credential) << c.body;
    }
  }
}

TEST(ApplePollReply, CompleteNeedsACredential) {
  // The reader does not tie status to credential, so a "complete" poll without one can exist. It
  // is turned into an error at this step.
  Outcome<WebAppleCredential> missing =
      require_web_credential(WebApplePoll{std::nullopt, "complete"});
  ASSERT_FALSE(missing.ok());
  EXPECT_EQ(missing.error(), "APPLE_AUTH_INVALID_CREDENTIAL: missing web credential");
  EXPECT_EQ(apple_browser_error("no handler"),
            "APPLE_AUTH_UNAVAILABLE: could not open browser: no handler");
}

TEST(AppleRequestBodies, SendTheCredentialAsReceivedWithNullsForMissingOptionals) {
  auto full = read_web_apple_credential(json::parse(kCredential));
  ASSERT_TRUE(full.has_value());
  // Whole texts are compared. The JSON library sorts keys by name, so the order is stable, and any
  // field added or lost shows up. The platform and login type are filled in by the function, not
  // taken from the credential.
  EXPECT_EQ(apple_sign_in_body(*full).dump(),
            R"({"apple_id":"001.abc","authorizationCode":"c1","email":"a@b.test",)"
            R"("identityToken":"jwt","login_platform":"windows","login_type":"apple_login",)"
            R"("name":"Ann","nonce":"n1","register_platform":"windows"})");
  // Binding leaves the email out and adds bind_type 0.
  EXPECT_EQ(apple_bind_body(*full).dump(),
            R"({"apple_id":"001.abc","authorizationCode":"c1","bind_type":0,)"
            R"("identityToken":"jwt","name":"Ann","nonce":"n1"})");

  // The two empty optionals are email and name. They are sent as explicit nulls and not left out.
  WebAppleCredential bare{"1", "c", std::nullopt, "t", std::nullopt, "n"};
  EXPECT_EQ(apple_sign_in_body(bare).dump(),
            R"({"apple_id":"1","authorizationCode":"c","email":null,"identityToken":"t",)"
            R"("login_platform":"windows","login_type":"apple_login","name":null,"nonce":"n",)"
            R"("register_platform":"windows"})");
  EXPECT_EQ(apple_bind_body(bare).dump(),
            R"({"apple_id":"1","authorizationCode":"c","bind_type":0,"identityToken":"t",)"
            R"("name":null,"nonce":"n"})");
  // Only the two tokens are sent; the address and the lifetime stay behind.
  EXPECT_EQ(apple_poll_body(WebAppleStart{kUrl, 1, "p", "s"}).dump(),
            R"({"pollToken":"p","sessionId":"s"})");
}

}  // namespace
}  // namespace sorvanta
