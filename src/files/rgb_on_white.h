#pragma once

#include <cstdint>

#include "files/image_pixels.h"

namespace sorvanta {

// Any decoded picture as 8-bit RGB, transparency blended onto white.
RgbImage image_to_rgb_on_white(const Image& image);

// 8-bit RGBA to RGB over white: each channel becomes (c·a + 255·(255 − a) + 127) div 255.
RgbImage flatten_on_white(const Pixels<std::uint8_t>& rgba);

}  // namespace sorvanta
