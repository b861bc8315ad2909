#pragma once

#include "app/config.h"

namespace sorvanta {

class CredentialStore;
class FileDialogs;
class UrlOpener;
class ChannelSink;
class TaskRunner;
class InstallerLauncher;
struct QrLoginState;
struct DesktopUpdaterState;

// What commands talk to. Start-up wires the real backends; tests wire fakes.
struct CommandEnv {
  const AppConfig* config = nullptr;
  CredentialStore* credentials = nullptr;
  FileDialogs* dialogs = nullptr;
  UrlOpener* opener = nullptr;
  ChannelSink* channels = nullptr;
  TaskRunner* tasks = nullptr;
  InstallerLauncher* installer = nullptr;
  QrLoginState* qr_login = nullptr;
  DesktopUpdaterState* updater = nullptr;
};

}  // namespace sorvanta
