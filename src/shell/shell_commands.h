#pragma once

#include <string>

#include "core/command_call.h"
#include "core/json_text.h"
#include "shell/shell_window.h"
#include "shell/url_opener.h"

namespace sorvanta {

// Routes one command of the page. "plugin:" commands are the window shell's
// own: refused unless the permission table grants them, then run here. Every
// other name goes to `dispatch` with the request's `channels`; a name it does
// not know is refused. `opener` opens addresses for the page and `window` is
// the window the page lives in (either nullptr when there is none).
void route_command(const CommandDispatch& dispatch, const std::string& name, json args,
                   ChannelSink* channels, UrlOpener* opener, ShellWindow* window,
                   CommandAnswer answer);

}  // namespace sorvanta
