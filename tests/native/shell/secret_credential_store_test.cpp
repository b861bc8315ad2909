/*
 * Tests the store with no session bus and with a real keyring daemon. The KeyringSession tests
 * need a prepared session, so the KeyringDaemon fixture starts this same executable again under
 * dbus-run-session, with a filter for one test and a phase variable that lets it act. Started
 * directly, those tests skip. What one step leaves for the next is in the keyring files under the
 * fixture's temporary home.
 */
#include "platform/secret_credential_store.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string_view>

#include "child_process.h"

namespace sorvanta {
namespace {

using testing_support::on_path;
using testing_support::run_program;

constexpr const char* kService = "com.veltrop.sorvanta.desktop";
constexpr const char* kAccount = "session";
constexpr std::string_view kLocked = "the system keyring is locked";

// With no session bus there is no keyring: every operation answers an error
// at once instead of waiting or prompting.
TEST(SecretCredentialStore, MissingKeyringAnswersAnError) {
  // The setting stays for the rest of this process, so run_step takes the variable out of the
  // environment it hands on.
  setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/sorvanta-test-bus", 1);
  SecretCredentialStore store;
  auto read = store.read(kService, kAccount);
  ASSERT_FALSE(read.ok());
  EXPECT_TRUE(read.error().starts_with("the system keyring is not available")) << read.error();
  auto written = store.write(kService, kAccount, "token");
  ASSERT_FALSE(written.ok());
  EXPECT_TRUE(written.error().starts_with("the system keyring is not available"));
  auto removed = store.remove(kService, kAccount);
  ASSERT_FALSE(removed.ok());
  EXPECT_TRUE(removed.error().starts_with("the system keyring is not available"));
}

// The steps below run inside a private D-Bus session with its own keyring
// daemon, started by the tests after them; on their own they do nothing.
bool in_phase(std::string_view phase) {
  const char* current = std::getenv("SORVANTA_KEYRING_PHASE");
  // getenv gives null for an unset variable, and a string_view must not be compared with a null
  // pointer.
  return current != nullptr && phase == current;
}

TEST(KeyringSession, UnlockedRoundTrip) {
  if (!in_phase("unlocked")) GTEST_SKIP() << "runs inside a keyring session";
  SecretCredentialStore store;
  auto before = store.read(kService, kAccount);
  ASSERT_TRUE(before.ok()) << before.error();
  // A missing entry is a success without a value, so callers can tell it from a keyring that
  // failed.
  EXPECT_FALSE(*before);
  ASSERT_TRUE(store.write(kService, kAccount, "first").ok());
  // Writing again replaces "first". The spaces, the accented letter and the line break must come
  // back unchanged, so nothing on the way may trim or convert the text.
  ASSERT_TRUE(store.write(kService, kAccount, "  tok\xC3\xA9n \n").ok());
  // Same service but another account: the removal below must leave this entry alone.
  ASSERT_TRUE(store.write(kService, "other", "elsewhere").ok());
  auto saved = store.read(kService, kAccount);
  ASSERT_TRUE(saved.ok() && *saved);
  EXPECT_EQ(**saved, "  tok\xC3\xA9n \n");
  ASSERT_TRUE(store.remove(kService, kAccount).ok());
  auto after = store.read(kService, kAccount);
  ASSERT_TRUE(after.ok());
  EXPECT_FALSE(*after);
  // Removing an entry that is already gone succeeds.
  EXPECT_TRUE(store.remove(kService, kAccount).ok());
  auto other = store.read(kService, "other");
  ASSERT_TRUE(other.ok() && *other);
  EXPECT_EQ(**other, "elsewhere");
}

TEST(KeyringSession, KeepAnEntry) {
  if (!in_phase("keep")) GTEST_SKIP() << "runs inside a keyring session";
  // Leaves a keyring with an entry on disk, which the locked step then finds.
  ASSERT_TRUE(SecretCredentialStore().write(kService, kAccount, "kept").ok());
}

TEST(KeyringSession, LockedKeyringRefusesEverything) {
  if (!in_phase("locked")) GTEST_SKIP() << "runs inside a keyring session";
  SecretCredentialStore store;
  auto read = store.read(kService, kAccount);
  ASSERT_FALSE(read.ok());
  EXPECT_EQ(read.error(), kLocked);
  auto written = store.write(kService, kAccount, "new");
  ASSERT_FALSE(written.ok());
  EXPECT_EQ(written.error(), kLocked);
  auto removed = store.remove(kService, kAccount);
  ASSERT_FALSE(removed.ok());
  EXPECT_EQ(removed.error(), kLocked);
}

TEST(KeyringSession, NoKeyringYetReadsNothingAndRefusesToCreateOne) {
  if (!in_phase("empty")) GTEST_SKIP() << "runs inside a keyring session";
  SecretCredentialStore store;
  auto read = store.read(kService, kAccount);
  // Without a keyring, reading succeeds and finds nothing, while writing fails because it has
  // nowhere to put the entry.
  ASSERT_TRUE(read.ok()) << read.error();
  EXPECT_FALSE(*read);
  auto written = store.write(kService, kAccount, "token");
  ASSERT_FALSE(written.ok());
  EXPECT_EQ(written.error(), "the system keyring has no default collection");
}

class KeyringDaemon : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!on_path("dbus-run-session") || !on_path("gnome-keyring-daemon")) {
      GTEST_FAIL() << "dbus-run-session and gnome-keyring-daemon are needed";
    }
    home_ =
        std::filesystem::temp_directory_path() / ("sorvanta-keyring-" + std::to_string(::getpid()));
    // An earlier process with the same id may have left a keyring here, which would spoil the test
    // of an absent one.
    std::filesystem::remove_all(home_);
    std::filesystem::create_directories(home_);
  }
  void TearDown() override {
    // home_ is still empty when SetUp stopped early because a program was missing.
    if (!home_.empty()) std::filesystem::remove_all(home_);
  }

  // Runs one step of this program in a fresh session bus with a keyring
  // daemon, unlocked (and created) with a password or merely started.
  void run_step(const std::string& phase, const std::string& test, bool unlock) {
    // With --unlock the daemon takes the password from standard input; printf sends it without a
    // line break, which would count as part of it.
    const std::string start =
        unlock ? "printf test | gnome-keyring-daemon --unlock --components=secrets >/dev/null"
               : "gnome-keyring-daemon --start --components=secrets >/dev/null";
    // The shell puts the program path in for $0 and the filter for $1. The link is read here
    // because inside the shell /proc/self/exe would name another program.
    auto finished = run_program(
        {"dbus-run-session", "--", "sh", "-c", start + " && exec \"$0\" --gtest_filter=\"$1\"",
         std::filesystem::read_symlink("/proc/self/exe").string(), "KeyringSession." + test},
        {{"SORVANTA_KEYRING_PHASE", phase},
         {"HOME", home_.string()},
         {"XDG_DATA_HOME", (home_ / "data").string()},
         {"XDG_RUNTIME_DIR", home_.string()}},
        {"DBUS_SESSION_BUS_ADDRESS", "GNOME_KEYRING_CONTROL"});
    EXPECT_EQ(finished.exit_code, 0) << finished.output;
    // A skipped test, or a filter that matches none, also exits with 0, so the output has to show
    // that one test really passed.
    EXPECT_NE(finished.output.find("[  PASSED  ] 1 test"), std::string::npos) << finished.output;
  }

  // Serves the child as home, data and runtime directory, which keeps the user's own keyring out
  // of the test and lets a second step find the files of the first.
  std::filesystem::path home_;
};

TEST_F(KeyringDaemon, UnlockedKeyringKeepsEntriesApart) {
  run_step("unlocked", "UnlockedRoundTrip", true);
}

TEST_F(KeyringDaemon, LockedKeyringAnswersErrorsWithoutPrompting) {
  // Both steps share home_. The first creates the keyring with a password and the second starts a
  // new daemon without giving one, so the keyring exists but is locked.
  run_step("keep", "KeepAnEntry", true);
  run_step("locked", "LockedKeyringRefusesEverything", false);
}

TEST_F(KeyringDaemon, AbsentKeyringIsNeverCreated) {
  // home_ is new and no password is given, so the daemon starts without a keyring.
  run_step("empty", "NoKeyringYetReadsNothingAndRefusesToCreateOne", false);
}

}  // namespace
}  // namespace sorvanta
