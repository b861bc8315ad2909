#pragma once

#include <functional>
#include <string_view>

#include "core/config.h"
#include "core/outcome.h"
#include "shell/shell_window.h"

namespace sorvanta {

// What the setup step needs from the running application.
struct SetupContext {
  const AppConfig* config = nullptr;
  std::function<Outcome<Done>(const AppConfig&)> register_updater;
  // nullptr when no window carries that label.
  std::function<ShellWindow*(std::string_view label)> find_window;
};

// Runs once when the event loop has started: registers the updater, then
// brings the window "main" to a usable size that fits its monitor's work area
// (centred there), shows and focuses it. The first
// failing step ends the hook with its error.
Outcome<Done> setup_hook(const SetupContext& context);

}  // namespace sorvanta
