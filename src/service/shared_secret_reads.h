#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>

#include "service/credential_store.h"

namespace sorvanta {

// A credential store whose reads of one entry, asked for while a read of it is
// running or within a moment of one ending, share that read's answer; when the
// entry was written or removed since that read began, they wait for one fresh
// read instead. Every caller still gets the entry as this program last left
// it, but bursts of requests (a list read in pages: the first page, then the
// others at once) ask the keyring once rather than once a request, each of
// those a few round trips to its daemon. A failed read is never shared after
// it ended.
class SharedSecretReads final : public CredentialStore {
 public:
  using Clock = std::chrono::steady_clock;
  // How long after a read ended its answer still counts as the entry's.
  static constexpr Clock::duration kRecent = std::chrono::milliseconds(500);

  explicit SharedSecretReads(
      CredentialStore& store, std::function<Clock::time_point()> now = [] { return Clock::now(); })
      : store_(store), now_(std::move(now)) {}

  Outcome<Done> open(const std::string& service, const std::string& account) override;
  Outcome<std::optional<std::string>> read(const std::string& service,
                                           const std::string& account) override;
  Outcome<Done> write(const std::string& service, const std::string& account,
                      const std::string& secret) override;
  Outcome<Done> remove(const std::string& service, const std::string& account) override;

  // Callers now waiting for a read of the entry that another caller runs.
  int waiting(const std::string& service, const std::string& account);

 private:
  struct Read {
    std::uint64_t changes_at_start = 0;
    std::optional<Outcome<std::optional<std::string>>> answer;
  };
  struct Entry {
    std::uint64_t changes = 0;      // counted as each write or removal begins and ends
    std::shared_ptr<Read> running;  // the read under way
    std::shared_ptr<Read> next;     // the fresh one that callers wait for
    std::shared_ptr<Read> last;     // the newest read that succeeded, and when it ended
    Clock::time_point last_ended;
    int waiting = 0;
  };
  // With the lock held: the last read's answer, when it is recent and nothing changed since.
  const Outcome<std::optional<std::string>>* recent(const Entry& entry) const;

  template <class Change>
  Outcome<Done> change(const std::string& service, const std::string& account, Change run);
  Outcome<std::optional<std::string>> run(Entry& entry, const std::shared_ptr<Read>& read,
                                          std::unique_lock<std::mutex>& lock,
                                          const std::string& service, const std::string& account);

  CredentialStore& store_;
  std::function<Clock::time_point()> now_;
  std::mutex mutex_;
  std::condition_variable read_ended_;
  std::map<std::pair<std::string, std::string>, Entry> entries_;
};

}  // namespace sorvanta
