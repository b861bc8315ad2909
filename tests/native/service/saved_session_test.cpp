/*
 * Checks how a sign-in reply turns into a saved session, and how that session is read, saved and
 * cleared. finish_sign_in() takes the access token out of the reply and stores it only when the
 * reply counts as a success; otherwise the earlier entry stays as it was. The tests run on an
 * in-memory credential store whose failure fields make chosen operations fail, and they compare
 * both the error text and the entry left behind.
 */
#include "service/saved_session.h"

#include <gtest/gtest.h>

#include <string>

#include "support/memory_credential_store.h"

namespace sorvanta {
namespace {

using testing::MemoryCredentialStore;

// Looks into the store directly, so the check does not depend on read_session().
std::optional<std::string> saved(MemoryCredentialStore& store) {
  return store.entry(kSessionService, kSessionAccount);
}

struct SignInCase {
  const char* label;
  std::uint16_t status;
  const char* body;
  std::string expected_error;        // empty: answers the reply
  std::optional<std::string> saved;  // entry afterwards (the earlier one is "old")
};

TEST(FinishSignIn, Table) {
  // A success needs a status from 200 to 299 and an error that is the integer 0. A success with a
  // usable token saves it without the blanks around it, and one without a usable token is an
  // error. Other replies are handed back with nothing saved: status 299 stores "t3", while 300 and
  // an error of 0.0 leave "old".
  const SignInCase cases[] = {
      {"token with blanks", 200, R"({"error":0,"message":"ok","accessToken":"  t1 \u3000"})", "",
       "t1"},
      {"no token", 200, R"({"error":0})", "Sorvanta did not return a session", "old"},
      {"numeric token", 200, R"({"error":0,"accessToken":5})", "Sorvanta did not return a session",
       "old"},
      {"blank token", 200, R"({"error":0,"accessToken":" \t "})",
       "Sorvanta returned an invalid session", "old"},
      {"oversize token", 200,
       nullptr,  // filled below
       "Sorvanta returned an invalid session", "old"},
      {"no error key", 200, R"({"accessToken":"t2"})", "", "old"},
      {"fractional zero", 200, R"({"error":0.0,"accessToken":"t2"})", "", "old"},
      {"refusal", 200, R"({"error":40002,"accessToken":"t2"})", "", "old"},
      {"status 401", 401, R"({"error":0,"accessToken":"t2"})", "", "old"},
      {"status 299", 299, R"({"error":0,"accessToken":"t3"})", "", "t3"},
      {"status 300", 300, R"({"error":0,"accessToken":"t3"})", "", "old"},
      {"not an object", 200, R"(["accessToken"])", "", "old"},
  };
  for (const SignInCase& c : cases) {
    MemoryCredentialStore store;
    // The earlier entry makes a wrongly cleared session as visible as a wrongly saved one.
    store.set_entry(kSessionService, kSessionAccount, "old");
    // A null body stands for the oversize row: 8193 bytes, one more than the longest token
    // accepted.
    json body = c.body != nullptr ? json::parse(c.body)
                                  : json{{"error", 0}, {"accessToken", std::string(8193, 'x')}};
    Outcome<ApiResult> out = finish_sign_in(&store, ApiResult{c.status, body});
    // Success is mapped to the empty string, so one comparison covers both outcomes.
    EXPECT_EQ(out.ok() ? std::string() : out.error(), c.expected_error) << c.label;
    if (out.ok()) {
      EXPECT_EQ(out->status, c.status) << c.label;
      // The token is taken out of each reply handed back, including refusals whose token was not
      // saved.
      EXPECT_FALSE(out->body.is_object() && out->body.contains("accessToken")) << c.label;
    }
    EXPECT_EQ(saved(store), c.saved) << c.label;
  }
}

TEST(FinishSignIn, TokenOf8192BytesIsSaved) {
  MemoryCredentialStore store;
  // The longest token accepted; the table's oversize row has the next length up.
  std::string token(8192, 'k');
  ASSERT_TRUE(finish_sign_in(&store, ApiResult{200, {{"error", 0}, {"accessToken", token}}}).ok());
  EXPECT_EQ(saved(store), token);
}

TEST(FinishSignIn, FailedSaveKeepsTheEarlierSession) {
  MemoryCredentialStore store;
  store.set_entry(kSessionService, kSessionAccount, "old");
  store.write_failure = "disk full";
  Outcome<ApiResult> out =
      finish_sign_in(&store, ApiResult{200, {{"error", 0}, {"accessToken", "new"}}});
  ASSERT_FALSE(out.ok());
  EXPECT_EQ(out.error(), "could not save the session: disk full");
  // The error text must not carry the token that could not be saved.
  EXPECT_EQ(out.error().find("new"), std::string::npos);
  EXPECT_EQ(saved(store), "old");
}

TEST(SavedSession, StoreFailuresUseTheirOwnTexts) {
  MemoryCredentialStore store;
  // This store stays unusable to the end of the test, so the last check would get the keychain
  // text if the token were judged after the store.
  store.unusable = "no keyring daemon";
  EXPECT_EQ(read_session(&store).error(), "keychain unavailable: no keyring daemon");
  EXPECT_EQ(save_session(&store, "t").error(), "keychain unavailable: no keyring daemon");
  EXPECT_EQ(clear_session(&store).error(), "keychain unavailable: no keyring daemon");
  // A null store is reported as an error and not dereferenced.
  EXPECT_EQ(read_session(nullptr).error(), "keychain unavailable: no credential store");

  // Here the store itself is usable and single operations fail, which gives each operation its own
  // prefix in place of the common "keychain unavailable".
  MemoryCredentialStore broken;
  broken.read_failure = "locked";
  broken.remove_failure = "denied";
  EXPECT_EQ(read_session(&broken).error(), "could not read the saved session: locked");
  EXPECT_EQ(clear_session(&broken).error(), "could not clear the session: denied");
  // An invalid token is refused before the store is asked at all.
  EXPECT_EQ(save_session(&store, "  ").error(), "Sorvanta returned an invalid session");
}

TEST(SavedSession, BlankSecretReadsAsSignedOutAndClearIsRepeatable) {
  MemoryCredentialStore store;
  // A missing entry is a successful read without a value, not a failure.
  EXPECT_EQ(read_session(&store).value(), std::nullopt);
  // The no-break space counts as blank too, so this entry reads the same as no entry.
  store.set_entry(kSessionService, kSessionAccount, " \u00A0\n");
  EXPECT_EQ(read_session(&store).value(), std::nullopt);
  store.set_entry(kSessionService, kSessionAccount, " tok ");
  EXPECT_EQ(read_session(&store).value(), " tok ");  // as stored
  EXPECT_TRUE(clear_session(&store).ok());
  // Clearing an entry that is already gone succeeds.
  EXPECT_TRUE(clear_session(&store).ok());
  EXPECT_EQ(read_session(&store).value(), std::nullopt);
}

TEST(TakeAccessToken, RemovesWhateverItHolds) {
  // The key goes even when its value is not a string, so a null token does not stay in the reply.
  json reply = {{"accessToken", nullptr}, {"error", 0}};
  EXPECT_EQ(take_access_token(reply), std::nullopt);
  EXPECT_FALSE(reply.contains("accessToken"));
  json text = {{"accessToken", " a "}};
  // Taking the token leaves its blanks in place; trimming belongs to the later saving step.
  EXPECT_EQ(take_access_token(text), " a ");
  json other = "accessToken";
  EXPECT_EQ(take_access_token(other), std::nullopt);
}

TEST(ResponseMessage, BlankFallsBack) {
  EXPECT_EQ(response_message({{"message", "  "}}, "fallback"), "fallback");
  // Blanks only decide whether the fallback is used; a message with a word in it comes back
  // untrimmed.
  EXPECT_EQ(response_message({{"message", " word "}}, "fallback"), " word ");
  EXPECT_EQ(response_message({{"message", 3}}, "fallback"), "fallback");
  EXPECT_EQ(response_message(json::array(), "fallback"), "fallback");
}

}  // namespace
}  // namespace sorvanta
