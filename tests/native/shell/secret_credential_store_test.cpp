#include "platform/secret_credential_store.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace sorvanta {
namespace {

// With no session bus there is no keyring: every operation answers an error
// at once instead of waiting or prompting.
TEST(SecretCredentialStore, MissingKeyringAnswersAnError) {
  setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/sorvanta-test-bus", 1);
  SecretCredentialStore store;
  auto read = store.read("com.veltrop.sorvanta.desktop", "session");
  ASSERT_FALSE(read.ok());
  EXPECT_TRUE(read.error().starts_with("the system keyring is not available")) << read.error();
  auto written = store.write("com.veltrop.sorvanta.desktop", "session", "token");
  ASSERT_FALSE(written.ok());
  EXPECT_TRUE(written.error().starts_with("the system keyring is not available"));
  auto removed = store.remove("com.veltrop.sorvanta.desktop", "session");
  ASSERT_FALSE(removed.ok());
  EXPECT_TRUE(removed.error().starts_with("the system keyring is not available"));
}

}  // namespace
}  // namespace sorvanta
