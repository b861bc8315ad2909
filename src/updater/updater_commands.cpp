#include "updater/updater_commands.h"

namespace sorvanta {

Outcome<ordered_json> desktop_update_status(const CommandEnv&) {
  return fail("desktop_update_status is not yet available");
}
Outcome<ordered_json> desktop_update_check(const CommandEnv&) {
  return fail("desktop_update_check is not yet available");
}
Outcome<ordered_json> desktop_update_download(const CommandEnv&, const std::string&, const Channel&) {
  return fail("desktop_update_download is not yet available");
}
Outcome<Done> desktop_update_install(const CommandEnv&, const std::string&, bool) {
  return fail("desktop_update_install is not yet available");
}

}  // namespace sorvanta
