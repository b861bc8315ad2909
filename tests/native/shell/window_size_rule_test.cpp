#include "shell/window_size_rule.h"

#include <gtest/gtest.h>

namespace sorvanta {
namespace {

struct SizeCase {
  std::optional<PhysicalSize> size;
  bool resize;
};

TEST(WindowSizeRule, ResizesOnlyBelowTheMinimumOrWhenUnreadable) {
  const SizeCase cases[] = {
      {PhysicalSize{1079, 900}, true},   {PhysicalSize{1440, 679}, true},
      {PhysicalSize{0, 0}, true},        {std::nullopt, true},
      {PhysicalSize{1080, 680}, false},  {PhysicalSize{1440, 900}, false},
      {PhysicalSize{2160, 1350}, false},  // 1440 x 900 on a display scaled to 150 %
      {PhysicalSize{1200, 700}, false},
  };
  for (const SizeCase& c : cases) {
    EXPECT_EQ(needs_default_size(c.size), c.resize)
        << (c.size ? std::to_string(c.size->width) + "x" + std::to_string(c.size->height)
                   : "unreadable");
  }
}

}  // namespace
}  // namespace sorvanta
