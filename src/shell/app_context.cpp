/*
 * Fails early when no start page is embedded; the context it builds only points at config and
 * assets, so both must outlive it.
 */
#include "shell/app_context.h"

#include "shell/injected_scripts.h"

namespace sorvanta {

Outcome<AppContext> build_app_context(const AppConfig& config, const AssetTable& assets) {
  if (!find_asset(assets, "/index.html")) return fail("the embedded front end has no /index.html");
  return AppContext{&config, &assets, injected_script_hashes()};
}

}  // namespace sorvanta
