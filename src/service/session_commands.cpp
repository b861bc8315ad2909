/*
 * Answers whether a session is saved and clears it; a keyring failure is passed on, not taken for
 * signed out.
 */
#include "service/saved_session.h"
#include "service/service_commands.h"

namespace sorvanta {

Outcome<bool> has_access_token(const ServiceEnv& env) {
  Outcome<std::optional<std::string>> token = read_session(env.credentials);
  if (!token) return token.failure();
  return token->has_value();
}

Outcome<Done> clear_access_token(const ServiceEnv& env) { return clear_session(env.credentials); }

}  // namespace sorvanta
