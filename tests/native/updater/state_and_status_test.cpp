/*
 * Exercises the text sanitizer and the quick status command, and the order in which the long
 * update commands refuse to run. Each command test builds an UpdaterRig, sets its state or runtime
 * directly, then calls a command through rig.env and compares the answer or error code. The state
 * carries the pending entry, the busy flag and a lock that can fail for good, so the tests also
 * check what a refused command leaves behind.
 */
#include <gtest/gtest.h>

#include "updater/updater_commands.h"
#include "updater/updater_fixtures.h"

namespace sorvanta {
namespace {

using testing::UpdaterRig;

std::string repeat(const std::string& piece, std::size_t times) {
  std::string out;
  for (std::size_t i = 0; i < times; ++i) out += piece;
  return out;
}

// The limit applies to kept characters, not to input bytes: five three-byte characters with limit
// 3 give nine bytes, and 4000 dropped controls still leave room for "kept". The U+00A0 literals
// are split before "b" because a hex escape would otherwise take the b as another digit.
TEST(SanitizeText, DropsControlsAndCountsKeptCharacters) {
  const struct {
    const char* name;
    std::string text;
    std::size_t limit;
    std::string expected;
  } cases[] = {
      {"CR LF becomes LF", "one\r\ntwo\r\n", 100, "one\ntwo\n"},
      {"tab survives", "a\tb", 100, "a\tb"},
      {"C0 and DEL and C1 dropped", std::string("a\x01\x1b\x7f", 4) + "\xC2\x85" + "\xC2\x9F" + "b",
       100, "ab"},
      {"U+00A0 kept",
       "a\xC2\xA0"
       "b",
       100,
       "a\xC2\xA0"
       "b"},
      {"limit counts characters not bytes", repeat("\xE6\x97\xA5", 5), 3,
       repeat("\xE6\x97\xA5", 3)},
      {"dropped characters do not count", repeat("\x01", 4000) + "kept", 4000, "kept"},
      {"5000 characters give 4000", repeat("x", 5000), 4000, repeat("x", 4000)},
  };
  for (const auto& c : cases) EXPECT_EQ(sanitize_text(c.text, c.limit), c.expected) << c.name;
}

// Comparing the dumped text pins the field order and the explicit nulls as well as the values.
std::string status_json(UpdaterRig& rig) {
  return to_page_json(*desktop_update_status(rig.env)).dump();
}

TEST(UpdateStatus, ReportsEntryPackageAndBusy) {
  UpdaterRig rig;
  EXPECT_EQ(status_json(rig),
            R"({"enabled":true,"reason":null,"channel":"direct","currentVersion":"1.0.14",)"
            R"("busy":false,"pending":null,"downloaded":false})");

  rig.offer("1.0.15", "", "sig");
  rig.state.busy = true;
  EXPECT_EQ(status_json(rig),
            R"({"enabled":true,"reason":null,"channel":"direct","currentVersion":"1.0.14",)"
            R"("busy":true,"pending":{"version":"1.0.15","notes":"Fixes"},"downloaded":false})");

  // A pending entry counts as downloaded once it holds package bytes; the offered version stays
  // visible beside it.
  rig.state.busy = false;
  rig.state.entry->package = std::make_shared<const PackageBytes>(PackageBytes{'M', 'Z'});
  auto status = *desktop_update_status(rig.env);
  EXPECT_TRUE(status.downloaded);
  EXPECT_EQ(status.pending->version, "1.0.15");
}

TEST(UpdateStatus, UnavailableReasonAndLongNotes) {
  UpdaterRig rig;
  rig.runtime.bundle_marker = testing::marked("___");
  rig.offer("1.0.15", "", "sig");
  // Swaps in a release with 5000 characters of notes, of which the status passes on 4000. The
  // offer above must come first, as it creates the entry written to here.
  rig.state.entry->release = std::make_shared<UpdateRelease>(
      UpdateRelease{"1.0.15", repeat("n", 5000), "u", "s", "windows-x86_64-nsis"});
  auto status = *desktop_update_status(rig.env);
  EXPECT_FALSE(status.enabled);
  EXPECT_EQ(status.reason, "platformUnsupported");
  EXPECT_EQ(status.channel, "direct");
  EXPECT_EQ(status.pending->notes.size(), 4000u);
}

// The exception unwinds the scope while the guard is held, and that marks the lock as failed for
// later callers. The catch keeps the exception from ending the test.
void fail_the_lock(DesktopUpdaterState& state) {
  try {
    auto guard = state.lock.lock();
    throw std::runtime_error("a holder failed");
  } catch (const std::runtime_error&) {
  }
}

// Status still answers when the lock has failed, but hides the offered release; the long commands
// return an error instead.
TEST(UpdateStatus, FailedLockReadsAsEmptyAndLongCommandsRefuse) {
  UpdaterRig rig;
  rig.offer("1.0.15", "", "sig");
  fail_the_lock(rig.state);
  auto status = *desktop_update_status(rig.env);
  EXPECT_TRUE(status.enabled);
  EXPECT_FALSE(status.pending);
  EXPECT_FALSE(status.downloaded);

  EXPECT_EQ(desktop_update_check(rig.env).error(), "UPDATE_STATE_UNAVAILABLE");
  EXPECT_EQ(desktop_update_download(rig.env, "1.0.15", rig.channel()).error(),
            "UPDATE_STATE_UNAVAILABLE");
  EXPECT_EQ(desktop_update_install(rig.env, "1.0.15", true).error(), "UPDATE_STATE_UNAVAILABLE");
  EXPECT_FALSE(rig.state.busy);         // cleared on the way out
  EXPECT_FALSE(rig.state.lock.lock());  // and the lock stays failed
}

TEST(UpdaterBusy, LongCommandsRefuseWhileOneRuns) {
  UpdaterRig rig;
  rig.offer("1.0.15", "", "sig");
  rig.state.busy = true;
  EXPECT_EQ(desktop_update_check(rig.env).error(), "UPDATE_BUSY");
  EXPECT_EQ(desktop_update_download(rig.env, "1.0.15", rig.channel()).error(), "UPDATE_BUSY");
  EXPECT_EQ(desktop_update_install(rig.env, "1.0.15", true).error(), "UPDATE_BUSY");
  EXPECT_TRUE(rig.state.busy);  // the running command still owns it
  // A refusal has no side effects: the offer is kept, nothing is requested and no progress record
  // is sent.
  EXPECT_EQ(rig.state.entry->release->version, "1.0.15");
  EXPECT_TRUE(rig.http.requests.empty());
  EXPECT_TRUE(rig.sink.messages.empty());
}

// Pins the order of the checks: install asks for confirmation first, then availability is tested,
// and the busy flag comes last.
TEST(UpdaterBusy, UnavailableComesFirst) {
  UpdaterRig rig;
  rig.runtime.public_key = "";
  rig.state.busy = true;
  EXPECT_EQ(desktop_update_check(rig.env).error(), "UPDATE_UNAVAILABLE");
  EXPECT_EQ(desktop_update_download(rig.env, "1.0.15", rig.channel()).error(),
            "UPDATE_UNAVAILABLE");
  EXPECT_EQ(desktop_update_install(rig.env, "1.0.15", false).error(),
            "UPDATE_CONFIRMATION_REQUIRED");
  EXPECT_EQ(desktop_update_install(rig.env, "1.0.15", true).error(), "UPDATE_UNAVAILABLE");
}

}  // namespace
}  // namespace sorvanta
