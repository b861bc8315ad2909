#include "updater/updater_plugin.h"

#include "updater/updater_availability.h"
#include "updater/updater_runtime.h"

namespace sorvanta {

Outcome<Done> register_updater_plugin(const AppConfig& config) {
  const UpdaterRuntime& runtime = compiled_updater_runtime();
  if (updater_unavailable_reason(runtime)) return Done{};
  // The key must decode and the manifest address must be an https address;
  // either failing here means the build itself is broken.
  if (!parse_update_key(runtime.public_key)) return fail("updater public key cannot be read");
  if (!config.update_manifest_url.starts_with("https://")) {
    return fail("update manifest address is not https");
  }
  return Done{};
}

}  // namespace sorvanta
