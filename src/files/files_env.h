#pragma once

#include "core/config.h"

namespace sorvanta {

class CredentialStore;
class FileDialogs;

// What the file commands talk to: the configuration, the saved session for
// uploads and the open and save dialogs.
struct FilesEnv {
  const AppConfig* config = nullptr;
  CredentialStore* credentials = nullptr;
  FileDialogs* dialogs = nullptr;
};

}  // namespace sorvanta
