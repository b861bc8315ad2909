#pragma once

#include <condition_variable>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>

#include "service/credential_store.h"

namespace sorvanta {

// A credential store whose reads of one entry, asked for while a read of it is
// running, share that read's answer; when the entry was written or removed
// since that read began, they wait for one fresh read instead. Every caller
// still gets the entry as this program last left it, but a burst of parallel
// requests (a list read in pages) asks the keyring once rather than once a
// request, each of those a few round trips to its daemon.
class SharedSecretReads final : public CredentialStore {
 public:
  explicit SharedSecretReads(CredentialStore& store) : store_(store) {}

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
    int waiting = 0;
  };

  template <class Change>
  Outcome<Done> change(const std::string& service, const std::string& account, Change run);
  Outcome<std::optional<std::string>> run(Entry& entry, const std::shared_ptr<Read>& read,
                                          std::unique_lock<std::mutex>& lock,
                                          const std::string& service, const std::string& account);

  CredentialStore& store_;
  std::mutex mutex_;
  std::condition_variable read_ended_;
  std::map<std::pair<std::string, std::string>, Entry> entries_;
};

}  // namespace sorvanta
