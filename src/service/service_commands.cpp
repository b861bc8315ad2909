/*
 * These overloads take a CommandEnv and use neither keyring nor network: the token query answers
 * false, clearing succeeds, and both request calls fail with a fixed text.
 */
#include "service/service_commands.h"

namespace sorvanta {

Outcome<bool> has_access_token(const CommandEnv&) { return false; }
Outcome<Done> clear_access_token(const CommandEnv&) { return Done{}; }
Outcome<ordered_json> api_get(const CommandEnv&, const std::string&,
                              const std::optional<std::string>&) {
  return fail("api_get is not yet available");
}
Outcome<ordered_json> api_request(const CommandEnv&, const std::string&, const std::string&,
                                  const std::optional<json>&, const std::optional<std::string>&) {
  return fail("api_request is not yet available");
}

}  // namespace sorvanta
