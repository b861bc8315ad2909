#pragma once

#include "core/config.h"

namespace sorvanta {

class CredentialStore;
class FileDialogs;
class UrlOpener;
class ChannelSink;
class TaskRunner;
class InstallerLauncher;
struct QrLoginState;
struct DesktopUpdaterState;
struct UpdaterRuntime;
class WaitClock;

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
  // Null: the updater uses the compiled-in facts, libcurl and the real clock.
  const UpdaterRuntime* updater_runtime = nullptr;
  // Null: flows that wait between requests (Apple sign-in) use the real clock.
  WaitClock* wait_clock = nullptr;
};

}  // namespace sorvanta
