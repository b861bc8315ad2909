#include "shell/window_size_rule.h"

namespace sorvanta {

bool needs_default_size(std::optional<PhysicalSize> inner_size) {
  if (!inner_size) return true;
  return inner_size->width < kMinimumInnerWidth || inner_size->height < kMinimumInnerHeight;
}

}  // namespace sorvanta
