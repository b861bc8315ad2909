#include "service/shared_secret_reads.h"

namespace sorvanta {

Outcome<Done> SharedSecretReads::open(const std::string& service, const std::string& account) {
  return store_.open(service, account);
}

Outcome<Done> SharedSecretReads::write(const std::string& service, const std::string& account,
                                       const std::string& secret) {
  return store_.write(service, account, secret);
}

Outcome<Done> SharedSecretReads::remove(const std::string& service, const std::string& account) {
  return store_.remove(service, account);
}

Outcome<std::optional<std::string>> SharedSecretReads::read(const std::string& service,
                                                            const std::string& account) {
  std::unique_lock lock(mutex_);
  Entry& entry = entries_[{service, account}];
  if (!entry.running) return run(entry, std::make_shared<Read>(), lock, service, account);
  // The running read may have begun before this caller asked: wait for the next one.
  if (!entry.next) entry.next = std::make_shared<Read>();
  const std::shared_ptr<Read> read = entry.next;
  read_ended_.wait(lock, [&] { return read->answer.has_value() || !entry.running; });
  if (read->answer) return *read->answer;
  // Nobody has started it yet: this caller reads for everyone waiting on it.
  entry.next.reset();
  return run(entry, read, lock, service, account);
}

Outcome<std::optional<std::string>> SharedSecretReads::run(Entry& entry,
                                                           const std::shared_ptr<Read>& read,
                                                           std::unique_lock<std::mutex>& lock,
                                                           const std::string& service,
                                                           const std::string& account) {
  entry.running = read;
  lock.unlock();
  std::optional<Outcome<std::optional<std::string>>> answer;
  try {
    answer.emplace(store_.read(service, account));
  } catch (...) {
    answer.emplace(fail("the saved secret could not be read"));
  }
  lock.lock();
  read->answer = std::move(answer);
  entry.running.reset();
  read_ended_.notify_all();
  return *read->answer;
}

}  // namespace sorvanta
