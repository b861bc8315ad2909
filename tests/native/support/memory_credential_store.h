#pragma once
// An in-memory credential store for tests, with switches that make the store
// unusable or make single operations fail.

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <utility>

#include "service/credential_store.h"

namespace sorvanta::testing {

class MemoryCredentialStore final : public CredentialStore {
 public:
  std::optional<std::string> unusable;      // open() fails with this text
  std::optional<std::string> read_failure;  // read() fails with this text
  std::optional<std::string> write_failure;
  std::optional<std::string> remove_failure;

  Outcome<Done> open(const std::string&, const std::string&) override {
    if (unusable) return fail(*unusable);
    return Done{};
  }
  Outcome<std::optional<std::string>> read(const std::string& service,
                                           const std::string& account) override {
    std::lock_guard lock(mutex_);
    ++reads_;
    if (read_failure) return fail(*read_failure);
    auto found = entries_.find({service, account});
    if (found == entries_.end()) return std::optional<std::string>();
    return std::optional<std::string>(found->second);
  }
  Outcome<Done> write(const std::string& service, const std::string& account,
                      const std::string& secret) override {
    std::lock_guard lock(mutex_);
    if (write_failure) return fail(*write_failure);
    entries_[{service, account}] = secret;
    return Done{};
  }
  Outcome<Done> remove(const std::string& service, const std::string& account) override {
    std::lock_guard lock(mutex_);
    if (remove_failure) return fail(*remove_failure);
    entries_.erase({service, account});
    return Done{};
  }

  // The raw entry, as a keyring browser would show it.
  std::optional<std::string> entry(const std::string& service, const std::string& account) {
    std::lock_guard lock(mutex_);
    auto found = entries_.find({service, account});
    if (found == entries_.end()) return std::nullopt;
    return found->second;
  }
  void set_entry(const std::string& service, const std::string& account, std::string secret) {
    std::lock_guard lock(mutex_);
    entries_[{service, account}] = std::move(secret);
  }
  // Reads that reached the store.
  int reads() {
    std::lock_guard lock(mutex_);
    return reads_;
  }

 private:
  std::mutex mutex_;
  std::map<std::pair<std::string, std::string>, std::string> entries_;
  int reads_ = 0;
};

}  // namespace sorvanta::testing
