#pragma once

#include <cstdint>

#include "files/image_pixels.h"

namespace sorvanta {

// Separable Lanczos (a = 3) resampling in the picture's own sample format.
// Rows are filtered across first and kept only while the vertical filter
// needs them, so the working memory grows with the width, not the area.
Image resize_lanczos3(const Image& image, std::uint32_t width, std::uint32_t height);

template <class Sample>
Pixels<Sample> resize_lanczos3(const Pixels<Sample>& pixels, std::uint32_t width,
                               std::uint32_t height);

}  // namespace sorvanta
