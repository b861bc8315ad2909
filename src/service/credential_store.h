#pragma once

#include <optional>
#include <string>

#include "core/outcome.h"

namespace sorvanta {

// One generic secret per (service, account). The platform layer supplies the
// system keyring; tests supply an in-memory store.
class CredentialStore {
 public:
  virtual ~CredentialStore() = default;
  // Whether the store can be used at all (a reachable, unlocked keyring).
  // Each session operation asks this first, so a store that cannot be used is
  // told apart from one that refused a single read, write or removal.
  virtual Outcome<Done> open(const std::string& service, const std::string& account) {
    (void)service;
    (void)account;
    return Done{};
  }
  // nullopt when no entry exists; a failure text when the store cannot be read.
  virtual Outcome<std::optional<std::string>> read(const std::string& service,
                                                   const std::string& account) = 0;
  virtual Outcome<Done> write(const std::string& service, const std::string& account,
                              const std::string& secret) = 0;
  // Removing an entry that does not exist succeeds.
  virtual Outcome<Done> remove(const std::string& service, const std::string& account) = 0;
};

}  // namespace sorvanta
