#include "shell/setup_hook.h"

namespace sorvanta {

Outcome<Done> setup_hook(const SetupContext& context) {
  const AppConfig& config = *context.config;
  if (Outcome<Done> registered = context.register_updater(config); !registered) return registered;

  ShellWindow* window = context.find_window("main");
  if (window == nullptr) return Done{};

  if (needs_default_size(window->inner_size())) {
    const auto width = static_cast<std::uint32_t>(config.window.width);
    const auto height = static_cast<std::uint32_t>(config.window.height);
    if (Outcome<Done> sized = window->set_logical_size(width, height); !sized) return sized;
    if (Outcome<Done> centred = window->center(); !centred) return centred;
  }
  if (Outcome<Done> shown = window->show(); !shown) return shown;
  return window->focus();
}

}  // namespace sorvanta
