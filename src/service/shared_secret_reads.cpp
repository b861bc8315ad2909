/*
 * Wraps a credential store so that simultaneous reads of one entry share a single store call and a
 * recent successful answer is reused. Writes and removals go to the store and raise the entry's
 * change count, which marks answers read before or during them as outdated. mutex_ guards the
 * entries but is released during store calls, so a slow store does not hold up other entries.
 */
#include "service/shared_secret_reads.h"

namespace sorvanta {

Outcome<Done> SharedSecretReads::open(const std::string& service, const std::string& account) {
  return store_.open(service, account);
}

template <class Change>
Outcome<Done> SharedSecretReads::change(const std::string& service, const std::string& account,
                                        Change run) {
  // Counted at both ends: a read that began before the change ended may hold the old entry.
  const auto count = [&] {
    std::lock_guard lock(mutex_);
    ++entries_[{service, account}].changes;
  };
  // From a count of 5 this makes 6 and the second call 7, so reads begun at 5 or at 6 both differ
  // from the final count.
  count();
  Outcome<Done> done = run();
  count();
  return done;
}

Outcome<Done> SharedSecretReads::write(const std::string& service, const std::string& account,
                                       const std::string& secret) {
  return change(service, account, [&] { return store_.write(service, account, secret); });
}

Outcome<Done> SharedSecretReads::remove(const std::string& service, const std::string& account) {
  return change(service, account, [&] { return store_.remove(service, account); });
}

Outcome<std::optional<std::string>> SharedSecretReads::read(const std::string& service,
                                                            const std::string& account) {
  std::unique_lock lock(mutex_);
  Entry& entry = entries_[{service, account}];
  if (const auto* answer = recent(entry)) return *answer;
  if (!entry.running) return run(entry, std::make_shared<Read>(), lock, service, account);
  std::shared_ptr<Read> read = entry.running;
  if (read->changes_at_start != entry.changes) {
    // The running read may hold what was there before the change: wait for a fresh one.
    if (!entry.next) entry.next = std::make_shared<Read>();
    read = entry.next;
  }
  ++entry.waiting;
  // The second condition wakes callers whose fresh read has not been started once the running one
  // ends; the first to get the lock starts it.
  read_ended_.wait(lock, [&] { return read->answer.has_value() || !entry.running; });
  --entry.waiting;
  if (read->answer) return *read->answer;
  // Nobody has started the fresh read yet: this caller reads for everyone waiting on it.
  entry.next.reset();
  return run(entry, read, lock, service, account);
}

// The pointer leads into the entry's last read, so the caller copies the answer while still
// holding the lock.
const Outcome<std::optional<std::string>>* SharedSecretReads::recent(const Entry& entry) const {
  if (!entry.last || entry.last->changes_at_start != entry.changes) return nullptr;
  if (now_() - entry.last_ended >= kRecent) return nullptr;
  return &*entry.last->answer;
}

int SharedSecretReads::waiting(const std::string& service, const std::string& account) {
  std::lock_guard lock(mutex_);
  return entries_[{service, account}].waiting;
}

Outcome<std::optional<std::string>> SharedSecretReads::run(Entry& entry,
                                                           const std::shared_ptr<Read>& read,
                                                           std::unique_lock<std::mutex>& lock,
                                                           const std::string& service,
                                                           const std::string& account) {
  // Noted under the lock before the store is asked; any change from here on makes the counts
  // differ.
  read->changes_at_start = entry.changes;
  entry.running = read;
  lock.unlock();
  std::optional<Outcome<std::optional<std::string>>> answer;
  try {
    answer.emplace(store_.read(service, account));
  } catch (...) {
    // An exception leaving here would keep `running` set, and the waiting callers would never
    // wake.
    answer.emplace(fail("the saved secret could not be read"));
  }
  lock.lock();
  read->answer = std::move(answer);
  // A failure reaches the callers already waiting but is not kept, so the next call asks the store
  // again.
  if (read->answer->ok()) {
    entry.last = read;
    entry.last_ended = now_();
  }
  entry.running.reset();
  read_ended_.notify_all();
  return *read->answer;
}

}  // namespace sorvanta
