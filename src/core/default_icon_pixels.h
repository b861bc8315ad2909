#pragma once

#include <cstdint>
#include <span>

namespace sorvanta {

inline constexpr int kWindowIconSize = 32;

// The window's default icon: 32 x 32 pixels of 8-bit RGBA, row by row
// (4,096 bytes), drawn from the brand mark.
std::span<const std::uint8_t> default_window_icon_rgba();

}  // namespace sorvanta
