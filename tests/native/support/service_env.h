#pragma once
// A CommandEnv for tests that talk to the fake service: this build's
// configuration (copied, so a test may point it elsewhere) and an in-memory
// credential store.

#include <string>

#include "app/command_env.h"
#include "core/config.h"
#include "service/saved_session.h"
#include "support/memory_credential_store.h"

namespace sorvanta::testing {

struct ServiceEnv {
  AppConfig config = app_config();
  MemoryCredentialStore store;
  CommandEnv env;

  ServiceEnv() {
    env.config = &config;
    env.credentials = &store;
  }
  ServiceEnv(const ServiceEnv&) = delete;
  ServiceEnv& operator=(const ServiceEnv&) = delete;

  void save_token(const std::string& token) {
    store.set_entry(kSessionService, kSessionAccount, token);
  }
  std::optional<std::string> saved_token() { return store.entry(kSessionService, kSessionAccount); }
};

}  // namespace sorvanta::testing
