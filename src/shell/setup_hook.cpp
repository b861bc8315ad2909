/*
 * Turns the configured and minimum window sizes into the first size of the window "main" and shows
 * it. Resizing and centring come before show, so the window is already in place when it is shown.
 */
#include "shell/setup_hook.h"

namespace sorvanta {

Outcome<Done> setup_hook(const SetupContext& context) {
  const AppConfig& config = *context.config;
  if (Outcome<Done> registered = context.register_updater(config); !registered) return registered;

  ShellWindow* window = context.find_window("main");
  // A missing main window counts as success; the updater is registered by then.
  if (window == nullptr) return Done{};

  const LogicalSize configured{static_cast<std::uint32_t>(config.window.width),
                               static_cast<std::uint32_t>(config.window.height)};
  const LogicalSize minimum{static_cast<std::uint32_t>(config.window.min_width),
                            static_cast<std::uint32_t>(config.window.min_height)};
  const LogicalSize first = first_window_size(configured, minimum, window->work_area());
  // A configured height of 900 cut to 800 forces the resize even when the current inner size
  // passes needs_default_size.
  const bool cut_to_screen = first.width != configured.width || first.height != configured.height;
  if (cut_to_screen || needs_default_size(window->inner_size())) {
    if (Outcome<Done> sized = window->set_logical_size(first.width, first.height); !sized) {
      return sized;
    }
    if (Outcome<Done> centred = window->center(); !centred) return centred;
  }
  if (Outcome<Done> shown = window->show(); !shown) return shown;
  return window->focus();
}

}  // namespace sorvanta
