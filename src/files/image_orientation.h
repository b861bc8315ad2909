#pragma once

#include "files/image_pixels.h"

namespace sorvanta {

// Turns stored pixels upright by an EXIF orientation (1..8): 2 mirrors left to
// right, 3 turns half way, 4 mirrors top to bottom, 5 transposes, 6 turns a
// quarter clockwise, 7 transposes across the other diagonal, 8 turns a quarter
// anticlockwise. Values 5 to 8 swap width and height.
Image apply_orientation(Image image, int orientation);

}  // namespace sorvanta
