#pragma once

#include <optional>
#include <string>

#include "app/command_env.h"
#include "app/json_text.h"
#include "app/outcome.h"

namespace sorvanta {

Outcome<bool> has_access_token(const CommandEnv& env);
Outcome<Done> clear_access_token(const CommandEnv& env);
Outcome<ordered_json> api_get(const CommandEnv& env, const std::string& path,
                              const std::optional<std::string>& language);
Outcome<ordered_json> api_request(const CommandEnv& env, const std::string& method,
                                  const std::string& path, const std::optional<json>& body,
                                  const std::optional<std::string>& language);

}  // namespace sorvanta
