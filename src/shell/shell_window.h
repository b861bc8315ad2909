#pragma once

#include <cstdint>
#include <optional>

#include "core/outcome.h"
#include "shell/window_size_rule.h"

namespace sorvanta {

// The requests the shell makes of a native window. Every request is made on
// the main thread; a failure is reported, never thrown.
class ShellWindow {
 public:
  virtual ~ShellWindow() = default;
  // nullopt when the window system cannot tell.
  virtual std::optional<PhysicalSize> inner_size() = 0;
  // The work area of the monitor the window is on (or will open on); nullopt
  // when the window system cannot tell.
  virtual std::optional<LogicalRect> work_area() = 0;
  virtual Outcome<Done> set_logical_size(std::uint32_t width, std::uint32_t height) = 0;
  // Centres the window in its monitor's work area (centred_origin).
  virtual Outcome<Done> center() = 0;
  virtual Outcome<Done> show() = 0;
  virtual Outcome<Done> focus() = 0;
  // Moves the window with the pointer from the press that started the drag.
  virtual Outcome<Done> start_dragging() = 0;
  virtual Outcome<Done> toggle_maximize() = 0;
};

}  // namespace sorvanta
