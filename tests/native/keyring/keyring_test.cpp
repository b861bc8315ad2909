#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/secret_credential_store.h"
#include "service/saved_session.h"
#include "support/sign_in_flow.h"

namespace sorvanta {
namespace {

// These run against a real Secret Service; without one they fail.
TEST(SystemKeyring, SessionRoundTrip) {
  SecretCredentialStore store;
  ASSERT_TRUE(clear_session(&store).ok());
  Outcome<std::optional<std::string>> empty = read_session(&store);
  ASSERT_TRUE(empty.ok()) << empty.error();
  EXPECT_EQ(empty.value(), std::nullopt);

  ASSERT_TRUE(save_session(&store, "  first-token \n").ok());
  EXPECT_EQ(read_session(&store).value(), "first-token");
  ASSERT_TRUE(save_session(&store, "second-token").ok());
  EXPECT_EQ(read_session(&store).value(), "second-token");

  ASSERT_TRUE(clear_session(&store).ok());
  ASSERT_TRUE(clear_session(&store).ok());
  EXPECT_EQ(read_session(&store).value(), std::nullopt);
}

// Without a Secret Service the store cannot be used at all, which every
// session operation reports as such.
TEST(SystemKeyring, NoSecretServiceIsAnUnavailableKeychain) {
  setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/sorvanta-test-bus", 1);
  SecretCredentialStore store;
  const std::string errors[] = {read_session(&store).error(), save_session(&store, "token").error(),
                                clear_session(&store).error()};
  for (const std::string& error : errors) {
    EXPECT_TRUE(error.starts_with("keychain unavailable: the system keyring is not available"))
        << error;
  }
}

TEST(SystemKeyring, CodeSignInFlowKeepsTheTokenInTheKeyring) {
  SecretCredentialStore store;
  testing::run_sign_in_flow(store);
}

}  // namespace
}  // namespace sorvanta
