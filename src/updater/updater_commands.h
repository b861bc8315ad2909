#pragma once

#include <string>

#include "app/command_env.h"
#include "app/json_text.h"
#include "app/outcome.h"
#include "shell/channel.h"

namespace sorvanta {

Outcome<ordered_json> desktop_update_status(const CommandEnv& env);
Outcome<ordered_json> desktop_update_check(const CommandEnv& env);
Outcome<ordered_json> desktop_update_download(const CommandEnv& env, const std::string& version,
                                              const Channel& on_progress);
Outcome<Done> desktop_update_install(const CommandEnv& env, const std::string& version,
                                     bool confirmed);

}  // namespace sorvanta
