#pragma once

#include "core/config.h"

namespace sorvanta {

class CredentialStore;
class UrlOpener;
class WaitClock;
struct QrLoginState;

// What the sign-in, billing and store commands talk to.
struct AccountEnv {
  const AppConfig* config = nullptr;
  CredentialStore* credentials = nullptr;
  UrlOpener* opener = nullptr;
  QrLoginState* qr_login = nullptr;
  // Null: flows that wait between requests (Apple sign-in) use the real clock.
  WaitClock* wait_clock = nullptr;
};

}  // namespace sorvanta
