#pragma once

#include "core/command_call.h"

namespace sorvanta {

// Builds the application and runs the event loop; the page's commands go to
// `dispatch`. Answers the process exit code.
int run(CommandDispatch dispatch);

}  // namespace sorvanta
