#pragma once

#include "account/account_env.h"
#include "core/channel.h"
#include "core/config.h"
#include "core/task_runner.h"
#include "files/files_env.h"
#include "service/service_env.h"
#include "updater/updater_env.h"

namespace sorvanta {

// Everything the page's commands talk to, assembled at start-up (tests
// assemble fakes). Each subsystem is handed only its own part.
struct CommandEnv {
  const AppConfig* config = nullptr;
  TaskRunner* tasks = nullptr;
  // Where the request's channel messages go; set for each request.
  ChannelSink* channels = nullptr;
  CredentialStore* credentials = nullptr;
  UrlOpener* opener = nullptr;
  FileDialogs* dialogs = nullptr;
  QrLoginState* qr_login = nullptr;
  WaitClock* wait_clock = nullptr;
  InstallerLauncher* installer = nullptr;
  DesktopUpdaterState* updater = nullptr;
  const UpdaterRuntime* updater_runtime = nullptr;

  ServiceEnv for_service() const { return {config, credentials}; }
  AccountEnv for_account() const { return {config, credentials, opener, qr_login, wait_clock}; }
  FilesEnv for_files() const { return {config, credentials, dialogs}; }
  UpdaterEnv for_updater() const { return {updater, updater_runtime, installer}; }
};

}  // namespace sorvanta
