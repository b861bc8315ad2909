/*
 * Exercises the commands that send a verification code and sign in with it, against a fake service
 * and a credential store whose failures the tests can set. A test scripts or configures the
 * service, calls a command with the account environment, then looks at the outcome, the recorded
 * requests and the saved token. The fake service is shared by all tests, so it is reset before
 * each one, and again inside loops that count requests per case. Replies of the service, even
 * refusals, are successful outcomes; bad input, storage trouble and transport trouble are errors.
 */
#include <gtest/gtest.h>

#include <string>

#include "account/account_commands.h"
#include "support/fake_service.h"
#include "support/service_env.h"

namespace sorvanta {
namespace {

using testing::FakeServiceControl;
using testing::record_header;
using testing::ServiceEnv;

class CodeCommands : public ::testing::Test {
 protected:
  void SetUp() override { fake.reset(); }

  // Expects exactly one recorded request since the last reset. The check does not stop the test,
  // so an empty object is returned when there is none, instead of indexing an empty array.
  json only_request() {
    json records = fake.requests();
    EXPECT_EQ(records.size(), 1u);
    return records.empty() ? json::object() : records[0];
  }

  FakeServiceControl& fake = FakeServiceControl::instance();
  ServiceEnv env;
};

struct BodyCase {
  const char* label;
  std::function<Outcome<ApiResult>(const AccountEnv&)> run;
  const char* target;
  const char* body;
  // Decides both whether a token is saved before the call and whether the request must carry an
  // authorization header.
  bool signed_in;
};

// Bodies are compared as text, not as parsed JSON, so a change of key order or an extra field
// fails the test. The keys are in alphabetical order.
TEST_F(CodeCommands, SendNormalisedBodiesInKeyOrder) {
  const BodyCase cases[] = {
      {"auth email",
       [](const AccountEnv& e) { return auth_send_email_code(e, " Mira@Example.COM ", "ja"); },
       "/v1/email/send", R"({"email":"mira@example.com","type":"login"})", false},
      {"auth phone",
       [](const AccountEnv& e) { return auth_send_phone_code(e, "+8613800138000", std::nullopt); },
       "/v1/sms/send", R"({"phoneNumber":"13800138000","type":"login"})", false},
      {"account email",
       [](const AccountEnv& e) { return account_send_email_code(e, "NEW@Example.com", "en"); },
       "/v1/email/send", R"({"email":"new@example.com","type":"bind"})", true},
      {"account phone",
       [](const AccountEnv& e) { return account_send_phone_code(e, " 13912345678", "en"); },
       "/v1/sms/send", R"({"phoneNumber":"13912345678","type":"bind"})", true},
      {"login email",
       [](const AccountEnv& e) {
         // The code stays a string: " 000123 " loses its spaces but keeps its leading zeros.
         return auth_login_email(e, "Demo@Sorvanta.test", " 000123 ", "");
       },
       "/v1/auth/login",
       R"({"code":"000123","email":"demo@sorvanta.test","login_platform":"windows",)"
       R"("login_type":"email_login","register_platform":"windows"})",
       false},
      {"login phone",
       [](const AccountEnv& e) { return auth_login_phone(e, "+8613800138000", "4321", ""); },
       "/v1/auth/login",
       R"({"code":"4321","login_platform":"windows","login_type":"phone_login",)"
       R"("phone":"13800138000","register_platform":"windows"})",
       false},
  };
  for (const BodyCase& c : cases) {
    // Clears the previous case's records, so that only_request() sees one request, and removes any
    // token an earlier case saved.
    fake.post("/reset", json::object());
    env.store.remove(kSessionService, kSessionAccount);
    if (c.signed_in) env.save_token(fake.session_token());
    // One reply serves all cases. The login cases need its accessToken, because a login reply
    // without one is an error.
    fake.script({{"path", c.target}, {"reply", {{"json", {{"error", 0}, {"accessToken", "t"}}}}}});
    Outcome<ApiResult> out = c.run(env.env.for_account());
    ASSERT_TRUE(out.ok()) << c.label << ": " << out.error();
    json r = only_request();
    EXPECT_EQ(r["method"], "POST") << c.label;
    EXPECT_EQ(r["target"], c.target) << c.label;
    EXPECT_EQ(r["body"], c.body) << c.label;
    EXPECT_EQ(record_header(r, "content-type"), "application/json") << c.label;
    EXPECT_EQ(record_header(r, "authorization").has_value(), c.signed_in) << c.label;
  }
}

// With the store unusable, an input error can only come back if the input is checked before the
// keyring is read.
TEST_F(CodeCommands, InputIsCheckedBeforeTheSession) {
  env.store.unusable = "no keyring";
  EXPECT_EQ(account_send_email_code(env.env.for_account(), "not-an-address", "en").error(),
            "Enter a valid email address");
  EXPECT_EQ(account_send_phone_code(env.env.for_account(), "12345", "en").error(),
            "Enter a valid mainland China phone number");
  EXPECT_EQ(auth_login_email(env.env.for_account(), "a@b.c", "12", "en").error(),
            "Enter a valid verification code");
  // Both the phone number and the code are invalid here; the phone number is reported, so it is
  // checked first.
  EXPECT_EQ(auth_login_phone(env.env.for_account(), "1", "12", "en").error(),
            "Enter a valid mainland China phone number");
  // Valid input gets as far as the keyring and reports its failure. Once the store works again but
  // holds no token, the same call asks for a sign-in.
  EXPECT_EQ(account_send_phone_code(env.env.for_account(), "13800138000", "en").error(),
            "keychain unavailable: no keyring");
  env.store.unusable.reset();
  EXPECT_EQ(account_send_phone_code(env.env.for_account(), "13800138000", "en").error(),
            "SORVANTA_AUTH_REQUIRED");
  EXPECT_TRUE(fake.requests().empty());
}

TEST_F(CodeCommands, RefusalsAreReplies) {
  for (int status : {429, 500}) {
    fake.post("/reset", json::object());
    fake.script(
        {{"path", "/v1/sms/send"},
         {"reply", {{"status", status}, {"json", {{"error", 42900}, {"message", "slow"}}}}}});
    Outcome<ApiResult> out = auth_send_phone_code(env.env.for_account(), "13800138000", "en");
    ASSERT_TRUE(out.ok());
    EXPECT_EQ(out->status, status);
    EXPECT_EQ(out->body["error"], 42900);
  }
  // A body that is not JSON is replaced by a JSON one, with the HTTP status as its error number.
  fake.script({{"path", "/v1/email/send"}, {"reply", {{"status", 502}, {"body", "<html>"}}}});
  Outcome<ApiResult> html = auth_send_email_code(env.env.for_account(), "a@b.c", "en");
  ASSERT_TRUE(html.ok());
  EXPECT_EQ(html->body, json({{"error", 502}, {"message", "SORVANTA_SERVICE_UNAVAILABLE"}}));
}

TEST_F(CodeCommands, TransportFailuresNameTheCommandAndTheCause) {
  env.save_token("bind-secret-token");
  fake.serve_trusted_certificate(false);
  // All six commands run while this array is being built, so they meet the untrusted certificate.
  // The loop below only examines their outcomes, after the certificate has been restored.
  const std::pair<Outcome<ApiResult>, std::string> cases[] = {
      {auth_send_email_code(env.env.for_account(), "a@b.c", "en"),
       "could not send the verification code: "},
      {auth_send_phone_code(env.env.for_account(), "13800138000", "en"),
       "could not send the verification code: "},
      {account_send_email_code(env.env.for_account(), "a@b.c", "en"),
       "could not send the email verification code: "},
      {account_send_phone_code(env.env.for_account(), "13800138000", "en"),
       "could not send the phone verification code: "},
      {auth_login_email(env.env.for_account(), "a@b.c", "1234", "en"),
       "could not sign in to Sorvanta: "},
      {auth_login_phone(env.env.for_account(), "13800138000", "1234", "en"),
       "could not sign in to Sorvanta: "},
  };
  fake.serve_trusted_certificate(true);
  for (const auto& [out, prefix] : cases) {
    ASSERT_FALSE(out.ok()) << prefix;
    // rfind with position 0 can match only at the start, so this tests for a prefix. The size
    // check then requires a cause after it.
    EXPECT_EQ(out.error().rfind(prefix, 0), 0u) << out.error();
    EXPECT_GT(out.error().size(), prefix.size()) << out.error();
    EXPECT_EQ(out.error().find("bind-secret-token"), std::string::npos);
  }
  // A reply cut off in its body gives a fixed error without the command's prefix, and the token in
  // the partial body is not saved.
  fake.script(
      {{"path", "/v1/auth/login"},
       {"reply",
        {{"status", 200}, {"drop", "mid-body"}, {"body", "{\"error\":0,\"accessToken\":\"x\"}"}}}});
  EXPECT_EQ(auth_login_email(env.env.for_account(), "a@b.c", "1234", "en").error(),
            "SORVANTA_NETWORK_ERROR");
  EXPECT_EQ(env.saved_token(), "bind-secret-token");
}

TEST_F(CodeCommands, SignInSavesTheTokenAndNeverAnswersIt) {
  ASSERT_TRUE(auth_send_email_code(env.env.for_account(), "Demo@Sorvanta.test", "en").ok());
  Outcome<ApiResult> out =
      auth_login_email(env.env.for_account(), "demo@sorvanta.test", "123456", "en");
  ASSERT_TRUE(out.ok()) << out.error();
  EXPECT_EQ(out->status, 200);
  EXPECT_FALSE(out->body.contains("accessToken"));
  // Searches the whole text handed to the page, so a token field nested at any depth would be
  // found.
  EXPECT_EQ(to_page_json(*out).dump().find("accessToken"), std::string::npos);
  ASSERT_TRUE(env.saved_token().has_value());
  EXPECT_EQ(fake.session_count(), 1);
}

TEST_F(CodeCommands, SignInWithoutTokenOrWithRefusalKeepsTheEarlierSession) {
  env.save_token("earlier");
  fake.script({{"path", "/v1/auth/login"}, {"times", 1}, {"reply", {{"json", {{"error", 0}}}}}});
  EXPECT_EQ(auth_login_phone(env.env.for_account(), "13800138000", "123456", "en").error(),
            "Sorvanta did not return a session");
  EXPECT_EQ(env.saved_token(), "earlier");

  // The refusal carries an accessToken on purpose: with a nonzero error it must be neither saved
  // nor passed on in the body.
  fake.script(
      {{"path", "/v1/auth/login"},
       {"times", 1},
       {"reply", {{"json", {{"error", 40002}, {"message", "wrong code"}, {"accessToken", "t"}}}}}});
  Outcome<ApiResult> refused =
      auth_login_phone(env.env.for_account(), "13800138000", "123456", "en");
  ASSERT_TRUE(refused.ok());
  EXPECT_EQ(refused->body, json({{"error", 40002}, {"message", "wrong code"}}));
  EXPECT_EQ(env.saved_token(), "earlier");

  // Here the service accepts the sign-in and only the saving fails. The command reports an error
  // and the earlier token stays in place.
  env.store.write_failure = "keyring locked";
  fake.post("/codes", {{"contact", "phone:13800138000"}, {"code", "654321"}});
  ASSERT_TRUE(auth_send_phone_code(env.env.for_account(), "13800138000", "en").ok());
  Outcome<ApiResult> unsaved =
      auth_login_phone(env.env.for_account(), "13800138000", "654321", "en");
  EXPECT_EQ(unsaved.error(), "could not save the session: keyring locked");
  EXPECT_EQ(env.saved_token(), "earlier");
}

}  // namespace
}  // namespace sorvanta
