/*
 * Drives QrLoginState, which keeps one secret per session id, through replacement, removal, expiry
 * and a full store. The timed tests pass in a ManualClock and move it by hand, so a lifetime runs
 * out without waiting. Lookups go through secret(), which also fails the test when the store
 * reports an error.
 */
#include "account/qr_login_state.h"

#include <gtest/gtest.h>

namespace sorvanta {
namespace {

using std::chrono::minutes;
using std::chrono::steady_clock;

struct ManualClock {
  steady_clock::time_point now{};
  QrLoginState::Clock fn() {
    // The closure keeps a pointer to this clock, so the ManualClock has to outlive the store that
    // reads it.
    return [this] { return now; };
  }
};

std::optional<std::string> secret(QrLoginState& state, const std::string& id) {
  auto found = state.secret_of(id);
  EXPECT_TRUE(found.ok());
  return *found;
}

TEST(QrLoginState, HoldsReplacesAndRemovesSecrets) {
  QrLoginState state;
  EXPECT_EQ(secret(state, "a"), std::nullopt);
  ASSERT_TRUE(state.insert("a", "s1").ok());
  ASSERT_TRUE(state.insert("a", "s2").ok());
  EXPECT_EQ(secret(state, "a"), "s2");
  EXPECT_EQ(*state.size(), 1u);
  ASSERT_TRUE(state.remove("a").ok());
  // Removing an id that is no longer held still succeeds.
  ASSERT_TRUE(state.remove("a").ok());
  EXPECT_EQ(secret(state, "a"), std::nullopt);
}

TEST(QrLoginState, AbandonedSessionsLeaveAfterTheirLifetime) {
  ManualClock clock;
  QrLoginState state(clock.fn(), 8, minutes(30));
  ASSERT_TRUE(state.insert("old", "s").ok());
  clock.now += minutes(20);
  ASSERT_TRUE(state.insert("new", "s").ok());
  // At 29 minutes "old" is still held. One more minute makes its age exactly 30, which counts as
  // expired, while "new" is then 10 minutes old.
  clock.now += minutes(9);
  EXPECT_EQ(secret(state, "old"), "s");
  clock.now += minutes(1);
  EXPECT_EQ(secret(state, "old"), std::nullopt);
  EXPECT_EQ(secret(state, "new"), "s");
  EXPECT_EQ(*state.size(), 1u);
}

TEST(QrLoginState, NeverHoldsMoreThanItsCapacity) {
  ManualClock clock;
  QrLoginState state(clock.fn(), 3, minutes(30));
  for (int i = 0; i < 10; ++i) {
    clock.now += std::chrono::seconds(1);
    ASSERT_TRUE(state.insert("id" + std::to_string(i), "s").ok());
    EXPECT_LE(*state.size(), 3u);
  }
  // Ten inserts into room for three push out the oldest first, leaving id7, id8 and id9.
  EXPECT_EQ(secret(state, "id6"), std::nullopt);
  EXPECT_EQ(secret(state, "id7"), "s");
  EXPECT_EQ(secret(state, "id9"), "s");
  // Replacing a held session does not push another one out.
  ASSERT_TRUE(state.insert("id7", "t").ok());
  EXPECT_EQ(secret(state, "id8"), "s");
  EXPECT_EQ(secret(state, "id7"), "t");
}

}  // namespace
}  // namespace sorvanta
