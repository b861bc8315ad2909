/*
 * Supplies the facts and services the updater works with. The compiled-in runtime is built from
 * the configuration on first use and then shared by reference; an environment that carries its own
 * runtime takes precedence.
 */
#include "updater/updater_runtime.h"

#include <fstream>
#include <iterator>

#include "core/config.h"
#include "core/shutdown.h"
#include "updater/bundle_type_marker.h"
#include "updater/curl_update_http.h"

namespace sorvanta {
namespace {

// The arguments this process was started with, without the program itself.
std::vector<std::string> own_arguments() {
  // Linux separates the arguments here with zero bytes. "app", "--x" and an empty argument give
  // three items, and the first, the program, is dropped at the end. Empty arguments are kept, so
  // positions stay right.
  std::ifstream file("/proc/self/cmdline", std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  std::vector<std::string> arguments;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\0', start);
    if (end == std::string::npos) end = text.size();
    arguments.emplace_back(text.substr(start, end - start));
    start = end + 1;
  }
  if (!arguments.empty()) arguments.erase(arguments.begin());
  return arguments;
}

UpdaterRuntime build_runtime() {
  const AppConfig& config = app_config();
  // Static because the runtime holds just a pointer to it and is itself kept after this function
  // returns.
  static CurlUpdateHttp http(config);
  UpdaterRuntime runtime;
  runtime.public_key = config.updater_pubkey;
  runtime.bundle_marker = std::string(bundle_type_marker());
  runtime.updater_section =
      json{{"pubkey", config.updater_pubkey}, {"windows", {{"installMode", "passive"}}}};
  runtime.manifest_url = config.update_manifest_url;
  runtime.current_version = config.version;
  runtime.http = &http;
  runtime.now = [] { return std::chrono::steady_clock::now(); };
  // A retry's pause ends early when the program is closing.
  runtime.pause = pause_unless_shutdown;
  runtime.program_arguments = own_arguments;
  // With an error code the lookup reports failure instead of throwing, and the fallback below
  // applies.
  std::error_code error;
  runtime.temp_root = std::filesystem::temp_directory_path(error);
  if (error) runtime.temp_root = "/tmp";
  return runtime;
}

}  // namespace

const UpdaterRuntime& compiled_updater_runtime() {
  // Built once, on the first call; later calls return the same object, so callers may keep the
  // reference.
  static const UpdaterRuntime runtime = build_runtime();
  return runtime;
}

const UpdaterRuntime& updater_runtime(const UpdaterEnv& env) {
  return env.runtime != nullptr ? *env.runtime : compiled_updater_runtime();
}

}  // namespace sorvanta
