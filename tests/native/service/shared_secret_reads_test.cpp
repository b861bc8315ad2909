/*
 * Checks a wrapper around a credential store that lets several reads of one entry share a single
 * answer. A caller that arrives while a read is running waits for it, and a successful read goes
 * on answering until it is 500 ms old. A write or remove through the wrapper reaches the store and
 * ends that sharing, while a change made beneath the wrapper is noticed only once the answer is
 * too old. The tests tell shared reads from fresh ones by counting the reads that reach the inner
 * store, using a clock they set themselves or a store that holds its first read open.
 */
#include "service/shared_secret_reads.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "support/memory_credential_store.h"

namespace sorvanta {
namespace {

using testing::MemoryCredentialStore;

struct PassCase {
  const char* label;
  std::optional<std::string> entry;
  std::optional<std::string> read_failure;
  std::optional<std::string> expected;  // the secret read
  std::string expected_error;           // empty: no failure
};

TEST(SharedSecretReads, AnswersAsTheStore) {
  const PassCase cases[] = {
      {"saved", "t1", std::nullopt, "t1", ""},
      {"none", std::nullopt, std::nullopt, std::nullopt, ""},
      {"refused", "t1", "locked", std::nullopt, "locked"},
  };
  for (const PassCase& c : cases) {
    SCOPED_TRACE(c.label);
    MemoryCredentialStore inner;
    // Without an entry the read still succeeds and gives no value, which differs from the refused
    // row, where it fails.
    if (c.entry) inner.set_entry("s", "a", *c.entry);
    inner.read_failure = c.read_failure;
    SharedSecretReads shared(inner);
    Outcome<std::optional<std::string>> read = shared.read("s", "a");
    if (!c.expected_error.empty()) {
      ASSERT_FALSE(read);
      EXPECT_EQ(read.error(), c.expected_error);
      // A failed read has no value to compare, so the row ends here.
      continue;
    }
    ASSERT_TRUE(read);
    EXPECT_EQ(*read, c.expected);
  }
}

TEST(SharedSecretReads, WritesAndRemovesReachTheStore) {
  MemoryCredentialStore inner;
  SharedSecretReads shared(inner);
  ASSERT_TRUE(shared.write("s", "a", "t1"));
  EXPECT_EQ(inner.entry("s", "a"), "t1");
  EXPECT_EQ(*shared.read("s", "a"), "t1");
  ASSERT_TRUE(shared.remove("s", "a"));
  EXPECT_EQ(inner.entry("s", "a"), std::nullopt);
  // The read just before the remove got "t1"; that answer must not be given again, however recent
  // it is.
  EXPECT_EQ(*shared.read("s", "a"), std::nullopt);
}

enum class Between { Nothing, Saved, Removed, ChangedElsewhere };  // two reads in turn

struct RecentCase {
  const char* label;
  std::optional<std::string> first_failure;  // the first read fails with this
  Between between;
  std::chrono::milliseconds later;    // from the first read's end to the second
  std::optional<std::string> second;  // what the second read gets
  int reads;                          // reads that reached the keyring
};

TEST(SharedSecretReads, AReadJustEndedAnswersTheNextUnlessTheEntryChanged) {
  using std::chrono::milliseconds;
  // The age limit is exclusive: at 499 ms the first answer is used again and the store sees 1
  // read, at 500 ms it is asked again and sees 2.
  const RecentCase cases[] = {
      {"at once", std::nullopt, Between::Nothing, milliseconds(0), "old", 1},
      {"just before it is too old", std::nullopt, Between::Nothing, milliseconds(499), "old", 1},
      {"too old", std::nullopt, Between::Nothing, milliseconds(500), "old", 2},
      {"a sign-in saved a new session", std::nullopt, Between::Saved, milliseconds(0), "new", 2},
      {"a sign-out removed it", std::nullopt, Between::Removed, milliseconds(0), std::nullopt, 2},
      // Another program's change is seen once the last read is too old.
      {"changed elsewhere, at once", std::nullopt, Between::ChangedElsewhere, milliseconds(0),
       "old", 1},
      {"changed elsewhere, later", std::nullopt, Between::ChangedElsewhere, milliseconds(500),
       "new", 2},
      {"the first read failed", "locked", Between::Nothing, milliseconds(0), "old", 2},
  };
  for (const RecentCase& c : cases) {
    SCOPED_TRACE(c.label);
    MemoryCredentialStore inner;
    inner.set_entry("s", "a", "old");
    inner.read_failure = c.first_failure;
    SharedSecretReads::Clock::time_point now{};
    // The clock captures now by reference, so the test moves time forward by changing the variable
    // and needs no sleep.
    SharedSecretReads shared(inner, [&] { return now; });
    EXPECT_EQ(shared.read("s", "a").ok(), !c.first_failure);
    // The second read can now succeed. A failure is not kept as an answer, so even at 0 ms this
    // read goes to the store.
    inner.read_failure.reset();
    if (c.between == Between::Saved) {
      EXPECT_TRUE(shared.write("s", "a", "new"));
    }
    if (c.between == Between::Removed) {
      EXPECT_TRUE(shared.remove("s", "a"));
    }
    // Writes to the inner store directly, so the wrapper gets no notice of the change.
    if (c.between == Between::ChangedElsewhere) inner.set_entry("s", "a", "new");
    // The first read began and ended at the same clock value, so c.later is exactly the age of its
    // answer.
    now += c.later;
    Outcome<std::optional<std::string>> second = shared.read("s", "a");
    ASSERT_TRUE(second) << second.error();
    EXPECT_EQ(*second, c.second);
    // Failed reads count too: the "locked" row expects 2, one refused and one answered.
    EXPECT_EQ(inner.reads(), c.reads);
  }
}

// A store whose first read takes the entry as it is and then waits to be let go.
class HeldStore final : public CredentialStore {
 public:
  MemoryCredentialStore entries;

  Outcome<std::optional<std::string>> read(const std::string& service,
                                           const std::string& account) override {
    // The answer is taken before the wait, so a write made during the hold leaves this read with
    // the value from before it.
    Outcome<std::optional<std::string>> answer = entries.read(service, account);
    std::unique_lock lock(mutex_);
    // Only the first read is held; later ones return at once, so a fresh read after a change needs
    // no second release.
    if (++reads_ == 1) {
      changed_.notify_all();
      // Waiting gives up the mutex, which lets let_go() and reads() in while the read is held.
      changed_.wait(lock, [this] { return let_go_; });
    }
    return answer;
  }
  Outcome<Done> write(const std::string& service, const std::string& account,
                      const std::string& secret) override {
    return entries.write(service, account, secret);
  }
  Outcome<Done> remove(const std::string& service, const std::string& account) override {
    return entries.remove(service, account);
  }

  void wait_for_first_read() {
    std::unique_lock lock(mutex_);
    // The condition is tested before sleeping, so this also returns when the read started earlier.
    changed_.wait(lock, [this] { return reads_ > 0; });
  }
  void let_go() {
    std::lock_guard lock(mutex_);
    // The flag is not set back, so a release that comes before the wait is not lost, and each
    // store can hold a read only once.
    let_go_ = true;
    changed_.notify_all();
  }
  int reads() {
    std::lock_guard lock(mutex_);
    return reads_;
  }

 private:
  // Guards reads_ and let_go_. Both kinds of waiter use the one condition variable, so it is
  // signalled with notify_all() and each waiter tests its own condition.
  std::mutex mutex_;
  std::condition_variable changed_;
  int reads_ = 0;
  bool let_go_ = false;
};

enum class Meanwhile { Nothing, Saved, Removed };  // while the first read runs

struct BurstCase {
  const char* label;
  Meanwhile meanwhile;
  std::optional<std::string> later;  // what the callers that came during the first read get
  int reads;                         // reads that reached the keyring
};

TEST(SharedSecretReads, CallersDuringAReadShareItUnlessTheEntryChanged) {
  const BurstCase cases[] = {
      {"unchanged", Meanwhile::Nothing, "old", 1},
      {"a sign-in saved a new session", Meanwhile::Saved, "new", 2},
      {"a sign-out removed it", Meanwhile::Removed, std::nullopt, 2},
  };
  for (const BurstCase& c : cases) {
    SCOPED_TRACE(c.label);
    HeldStore inner;
    inner.entries.set_entry("s", "a", "old");
    SharedSecretReads shared(inner);
    std::optional<std::string> first;
    std::thread early([&] { first = *shared.read("s", "a"); });
    // Without this wait the change below could come before the first read had taken "old", and the
    // row would test nothing of the overlap.
    inner.wait_for_first_read();
    // The change must get through while the first read is still held. If the wrapper made it wait
    // for that read, the test would hang, because let_go() comes later.
    if (c.meanwhile == Meanwhile::Saved) {
      EXPECT_TRUE(shared.write("s", "a", "new"));
    }
    if (c.meanwhile == Meanwhile::Removed) {
      EXPECT_TRUE(shared.remove("s", "a"));
    }
    // Sized in advance so that the references held by the threads stay valid; each thread fills
    // its own element.
    std::vector<std::optional<std::string>> later(6);
    std::vector<std::thread> callers;
    for (auto& answer : later) callers.emplace_back([&] { answer = *shared.read("s", "a"); });
    while (shared.waiting("s", "a") < static_cast<int>(later.size())) std::this_thread::yield();
    // The read is released only once all six callers are waiting, so they all overlap it.
    // Unchanged, its answer serves them and the store sees 1 read; after a change, one fresh read
    // serves all six, which makes 2.
    inner.let_go();
    early.join();
    for (auto& caller : callers) caller.join();
    // The first caller gets "old" in each row, since its read took the entry before the change.
    EXPECT_EQ(first, "old");
    for (const auto& answer : later) EXPECT_EQ(answer, c.later);
    EXPECT_EQ(inner.reads(), c.reads);
  }
}

}  // namespace
}  // namespace sorvanta
