#pragma once

#include <cstdint>
#include <optional>

namespace sorvanta {

// A window's client area in physical (device) pixels.
struct PhysicalSize {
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

}  // namespace sorvanta
