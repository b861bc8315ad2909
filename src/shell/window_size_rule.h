#pragma once

#include <cstdint>
#include <optional>

namespace sorvanta {

// A window's client area in physical (device) pixels.
struct PhysicalSize {
  std::uint32_t width = 0;
  std::uint32_t height = 0;
};

// A size in logical pixels, as the window record and the window system's work area give it.
struct LogicalSize {
  std::uint32_t width = 0;
  std::uint32_t height = 0;
};

struct LogicalPoint {
  std::int32_t x = 0;
  std::int32_t y = 0;
};

// The part of a monitor left to windows (without panels and docks), in logical pixels.
struct LogicalRect {
  std::int32_t x = 0;
  std::int32_t y = 0;
  std::uint32_t width = 0;
  std::uint32_t height = 0;
};

// The smallest client area the page's layout is built for, in physical pixels.
inline constexpr std::uint32_t kMinimumInnerWidth = 1080;
inline constexpr std::uint32_t kMinimumInnerHeight = 680;

// True when the window must be brought back to its configured size: its size
// could not be read, or either side is below the minimum. Compared in physical
// pixels, so a scaled display never triggers a resize by itself.
bool needs_default_size(std::optional<PhysicalSize> inner_size);

// The size the window opens at: the configured size with each side cut to the
// work area, so that no part of it starts off screen, but never below the
// minimum. Without a readable work area the configured size stands.
LogicalSize first_window_size(LogicalSize configured, LogicalSize minimum,
                              std::optional<LogicalRect> work_area);

// Where a window of `size` sits centred in the work area. A window larger than
// the area starts at the area's top-left corner, keeping its title bar and
// its top-left content on screen.
LogicalPoint centred_origin(LogicalSize size, LogicalRect work_area);

}  // namespace sorvanta
