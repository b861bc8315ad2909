#pragma once

#include <string>

#include "app/command_call.h"
#include "app/command_env.h"
#include "app/json_text.h"
#include "shell/shell_window.h"

namespace sorvanta {

// Routes one command of the page. "plugin:" commands are the window shell's
// own: refused unless the permission table grants them, then run here. Every
// other name goes to the dispatcher; a name it does not know is refused.
// `window` is the window the page lives in (nullptr when there is none).
void route_command(const std::string& name, json args, const CommandEnv& env, ShellWindow* window,
                   CommandAnswer answer);

}  // namespace sorvanta
