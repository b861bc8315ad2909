#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/json_text.h"
#include "updater/update_http.h"
#include "updater/updater_env.h"

namespace sorvanta {

// Everything the updater decides from or talks through. Start-up uses the
// compiled-in facts, libcurl and the real clock; tests substitute their own.
struct UpdaterRuntime {
  std::string public_key;     // base64 of a minisign public-key file
  std::string bundle_marker;  // the package-type marker's bytes
  json updater_section;       // the configuration's "updater" section, null when none
  std::string manifest_url;
  std::string current_version;
  UpdateHttp* http = nullptr;
  std::function<std::chrono::steady_clock::time_point()> now;
  std::function<void(std::chrono::milliseconds)> pause;
  // The program's own command-line arguments, forwarded to the installer.
  std::function<std::vector<std::string>()> program_arguments;
  // Where the private directory for an installer is made.
  std::filesystem::path temp_root;
};

// The runtime built from this build's configuration.
const UpdaterRuntime& compiled_updater_runtime();

// The runtime a command uses: the one the environment carries, else the compiled-in one.
const UpdaterRuntime& updater_runtime(const UpdaterEnv& env);

}  // namespace sorvanta
