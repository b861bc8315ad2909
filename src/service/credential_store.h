#pragma once

#include <optional>
#include <string>

#include "app/outcome.h"

namespace sorvanta {

// One generic secret per (service, account). The platform layer supplies the
// system keyring; tests supply an in-memory store.
class CredentialStore {
 public:
  virtual ~CredentialStore() = default;
  // nullopt when no entry exists; a failure text when the store cannot be read.
  virtual Outcome<std::optional<std::string>> read(const std::string& service,
                                                   const std::string& account) = 0;
  virtual Outcome<Done> write(const std::string& service, const std::string& account,
                              const std::string& secret) = 0;
  // Removing an entry that does not exist succeeds.
  virtual Outcome<Done> remove(const std::string& service, const std::string& account) = 0;
};

}  // namespace sorvanta
