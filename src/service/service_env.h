#pragma once

#include "core/config.h"

namespace sorvanta {

class CredentialStore;

// What the service relay talks to: the build's configuration and where the session is saved.
struct ServiceEnv {
  const AppConfig* config = nullptr;
  CredentialStore* credentials = nullptr;
};

}  // namespace sorvanta
