/*
 * Pure arithmetic for the first size and position of a window, worked out separately for each
 * axis.
 */
#include "shell/window_size_rule.h"

#include <algorithm>

namespace sorvanta {
namespace {

std::uint32_t fitted_side(std::uint32_t configured, std::uint32_t minimum, std::uint32_t area) {
  // The minimum is applied last so that it wins over the area: configured 1280, minimum 1080 and
  // area 1000 give 1080.
  return std::max(std::min(configured, area), minimum);
}

std::int32_t centred_start(std::int32_t area_start, std::uint32_t area, std::uint32_t side) {
  // Must come before the subtraction, which would wrap around for a side larger than the area.
  if (side >= area) return area_start;
  return area_start + static_cast<std::int32_t>((area - side) / 2);
}

}  // namespace

bool needs_default_size(std::optional<PhysicalSize> inner_size) {
  if (!inner_size) return true;
  return inner_size->width < kMinimumInnerWidth || inner_size->height < kMinimumInnerHeight;
}

LogicalSize first_window_size(LogicalSize configured, LogicalSize minimum,
                              std::optional<LogicalRect> work_area) {
  // An area with a zero side counts as unreadable; otherwise it would shrink that side to the
  // minimum.
  if (!work_area || work_area->width == 0 || work_area->height == 0) return configured;
  return LogicalSize{fitted_side(configured.width, minimum.width, work_area->width),
                     fitted_side(configured.height, minimum.height, work_area->height)};
}

LogicalPoint centred_origin(LogicalSize size, LogicalRect work_area) {
  return LogicalPoint{centred_start(work_area.x, work_area.width, size.width),
                      centred_start(work_area.y, work_area.height, size.height)};
}

}  // namespace sorvanta
