/*
 * Table-driven checks of three window geometry functions: whether a size has to be replaced by the
 * default, how large the first window is, and where it goes. Each row holds the inputs and the
 * expected result, and a loop calls the function for each row and labels a failure with it. The
 * first check works in physical pixels, the other two in logical units.
 */
#include "shell/window_size_rule.h"

#include <gtest/gtest.h>

namespace sorvanta {
namespace {

struct SizeCase {
  std::optional<PhysicalSize> size;
  bool resize;
};

TEST(WindowSizeRule, ResizesOnlyBelowTheMinimumOrWhenUnreadable) {
  // The rows sit on both sides of each limit: 1079 x 900 misses by one pixel of width and 1440 x
  // 679 by one of height, while 1080 x 680 passes because the minimum itself is accepted.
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

struct FirstSizeCase {
  const char* name;
  std::optional<LogicalRect> area;
  LogicalSize size;
};

TEST(WindowSizeRule, FirstSizeFitsTheWorkAreaButNeverGoesBelowTheMinimum) {
  const LogicalSize configured{1440, 900};
  const LogicalSize minimum{1080, 680};
  // Each axis is limited separately: an area of 1366 x 1024 narrows 1440 to 1366 and leaves the
  // height at 900. At 1024 x 600 the minimum wins, so the window is larger than the area.
  const FirstSizeCase cases[] = {
      {"large screen", LogicalRect{0, 0, 1920, 1080}, {1440, 900}},
      {"exact fit", LogicalRect{0, 0, 1440, 900}, {1440, 900}},
      {"1280 x 720 screen", LogicalRect{0, 0, 1280, 720}, {1280, 720}},
      {"panel at the top", LogicalRect{0, 32, 1440, 868}, {1440, 868}},
      {"only too narrow", LogicalRect{0, 0, 1366, 1024}, {1366, 900}},
      {"below the minimum", LogicalRect{0, 0, 1024, 600}, {1080, 680}},
      {"empty area", LogicalRect{0, 0, 0, 0}, {1440, 900}},
      {"unreadable area", std::nullopt, {1440, 900}},
  };
  for (const FirstSizeCase& c : cases) {
    const LogicalSize size = first_window_size(configured, minimum, c.area);
    EXPECT_EQ(size.width, c.size.width) << c.name;
    EXPECT_EQ(size.height, c.size.height) << c.name;
  }
}

struct OriginCase {
  const char* name;
  LogicalSize size;
  LogicalRect area;
  LogicalPoint origin;
};

TEST(WindowSizeRule, CentresInTheWorkAreaAndKeepsTheTopLeftOnScreen) {
  // The origin is the area's origin plus half the free space: (1920 - 1440) / 2 = 240, and with a
  // panel 32 + (688 - 680) / 2 = 36. Negative free space counts as zero.
  const OriginCase cases[] = {
      {"centred", {1440, 900}, {0, 0, 1920, 1080}, {240, 90}},
      {"filling the area", {1280, 720}, {0, 0, 1280, 720}, {0, 0}},
      {"panel at the top", {1080, 680}, {0, 32, 1280, 688}, {100, 36}},
      {"second monitor", {1440, 900}, {1920, 0, 2560, 1440}, {2480, 270}},
      {"larger than the area", {1080, 680}, {0, 0, 1024, 600}, {0, 0}},
      {"larger, area with an offset", {1080, 680}, {1920, 24, 1024, 576}, {1920, 24}},
  };
  for (const OriginCase& c : cases) {
    const LogicalPoint origin = centred_origin(c.size, c.area);
    EXPECT_EQ(origin.x, c.origin.x) << c.name;
    EXPECT_EQ(origin.y, c.origin.y) << c.name;
  }
}

}  // namespace
}  // namespace sorvanta
