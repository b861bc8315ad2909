#pragma once

#include <string>

#include "core/command_call.h"
#include "core/command_env.h"
#include "core/json_text.h"
#include "shell/shell_window.h"

namespace sorvanta {

// Routes one command of the page. "plugin:" commands are the window shell's
// own: refused unless the permission table grants them, then run here. Every
// other name goes to `dispatch`; a name it does not know is refused.
// `window` is the window the page lives in (nullptr when there is none).
void route_command(CommandDispatch dispatch, const std::string& name, json args,
                   const CommandEnv& env, ShellWindow* window, CommandAnswer answer);

}  // namespace sorvanta
