#pragma once

#include "service/credential_store.h"

namespace sorvanta {

// The Secret Service (system keyring) through libsecret, one item per
// (service, account). Never unlocks and never creates a collection: a locked
// or missing keyring answers an error at once instead of prompting.
class SecretCredentialStore final : public CredentialStore {
 public:
  // Fails when there is no Secret Service to talk to (no session bus, no
  // keyring daemon): the store as a whole cannot be used.
  Outcome<Done> open(const std::string& service, const std::string& account) override;
  Outcome<std::optional<std::string>> read(const std::string& service,
                                           const std::string& account) override;
  Outcome<Done> write(const std::string& service, const std::string& account,
                      const std::string& secret) override;
  Outcome<Done> remove(const std::string& service, const std::string& account) override;
};

}  // namespace sorvanta
