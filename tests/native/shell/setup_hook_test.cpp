/*
 * Runs setup_hook with a fake window and a fake updater step and compares the exact list of window
 * requests. The updater step comes first; then the window is resized and centred if its size needs
 * it, and last shown and focused. The first failure ends the hook and becomes its result. HookRun
 * starts from values that need no resize, a 1440x900 window in a 1920x1080 area, and each test
 * changes only what it is about.
 */
#include "shell/setup_hook.h"

#include <gtest/gtest.h>

#include "fake_window.h"

namespace sorvanta {
namespace {

struct HookRun {
  FakeWindow window;
  bool has_window = true;
  std::optional<std::string> updater_error;
  std::vector<std::string> steps;

  Outcome<Done> run() {
    // The callbacks read the fields of this object when they are called, so a test sets those
    // before run().
    SetupContext context{&app_config(),
                         [this](const AppConfig&) -> Outcome<Done> {
                           steps.push_back("updater");
                           if (updater_error) return fail(*updater_error);
                           return Done{};
                         },
                         [this](std::string_view label) -> ShellWindow* {
                           // Any label other than "main" gets null, just as if there were no
                           // window.
                           return has_window && label == "main" ? &window : nullptr;
                         }};
    return setup_hook(context);
  }
};

struct HookCase {
  const char* name;
  std::optional<PhysicalSize> size;
  std::vector<std::string> requests;
};

TEST(SetupHook, ResizesAndCentresOnlyAWindowBelowTheMinimum) {
  // A window that is too small goes to the configured 1440x900, not to the 1080x680 minimum. One
  // pixel short in one direction is enough: 1079x900 is resized although its height is fine, while
  // exactly 1080x680 stays. A size that cannot be read is treated as too small.
  const std::vector<std::string> resized = {"size 1440x900", "center", "show", "focus"};
  const std::vector<std::string> kept = {"show", "focus"};
  const HookCase cases[] = {
      {"configured size", PhysicalSize{1440, 900}, kept},
      {"exact minimum", PhysicalSize{1080, 680}, kept},
      {"narrow", PhysicalSize{1079, 900}, resized},
      {"short", PhysicalSize{1440, 679}, resized},
      {"unreadable", std::nullopt, resized},
  };
  for (const HookCase& c : cases) {
    HookRun setup;
    setup.window.size = c.size;
    Outcome<Done> done = setup.run();
    EXPECT_TRUE(done.ok()) << c.name;
    EXPECT_EQ(setup.window.requests, c.requests) << c.name;
    // The updater step runs once, whatever the window size is.
    EXPECT_EQ(setup.steps, std::vector<std::string>{"updater"}) << c.name;
  }
}

struct AreaCase {
  const char* name;
  std::optional<LogicalRect> area;
  std::vector<std::string> requests;
};

TEST(SetupHook, CutsTheFirstSizeToTheWorkAreaAndCentresIt) {
  // Width and height are cut to the area separately, but not below the minimum. An area of
  // 1600x860 leaves the width at 1440 and cuts the height to 860. In 1024x600 both sides would
  // fall below 1080x680, so the minimum wins and the window is larger than the area. An area that
  // cannot be read changes nothing.
  const AreaCase cases[] = {
      {"fits", LogicalRect{0, 0, 1920, 1080}, {"show", "focus"}},
      {"1280 x 720 screen",
       LogicalRect{0, 0, 1280, 720},
       {"size 1280x720", "center", "show", "focus"}},
      {"panel below", LogicalRect{0, 0, 1600, 860}, {"size 1440x860", "center", "show", "focus"}},
      {"smaller than the minimum",
       LogicalRect{0, 0, 1024, 600},
       {"size 1080x680", "center", "show", "focus"}},
      {"unreadable area", std::nullopt, {"show", "focus"}},
  };
  for (const AreaCase& c : cases) {
    HookRun setup;
    setup.window.area = c.area;
    EXPECT_TRUE(setup.run().ok()) << c.name;
    EXPECT_EQ(setup.window.requests, c.requests) << c.name;
  }
}

TEST(SetupHook, UpdaterFailureStopsBeforeAnyWindowRequest) {
  HookRun setup;
  // This size would call for a resize, so the empty request list shows that the hook stopped, not
  // that there was nothing to do.
  setup.window.size = PhysicalSize{800, 600};
  setup.updater_error = "updater public key cannot be read";
  Outcome<Done> done = setup.run();
  ASSERT_FALSE(done.ok());
  EXPECT_EQ(done.error(), "updater public key cannot be read");
  EXPECT_TRUE(setup.window.requests.empty());
}

TEST(SetupHook, WithoutAMainWindowSucceedsAndDoesNothingElse) {
  HookRun setup;
  setup.has_window = false;
  EXPECT_TRUE(setup.run().ok());
  EXPECT_TRUE(setup.window.requests.empty());
}

TEST(SetupHook, AFailingWindowRequestEndsTheHookAtOnce) {
  struct FailCase {
    const char* failing;
    std::vector<std::string> requests;
  };
  // Each list ends with the request that failed, because FakeWindow logs a request before it
  // refuses it.
  const FailCase cases[] = {
      {"size", {"size 1440x900"}},
      {"center", {"size 1440x900", "center"}},
      {"show", {"size 1440x900", "center", "show"}},
      {"focus", {"size 1440x900", "center", "show", "focus"}},
  };
  for (const FailCase& c : cases) {
    HookRun setup;
    // Below the minimum in both directions, so all four requests are due and each one gets its
    // turn to fail.
    setup.window.size = PhysicalSize{1000, 600};
    setup.window.failing = {c.failing};
    Outcome<Done> done = setup.run();
    ASSERT_FALSE(done.ok()) << c.failing;
    EXPECT_EQ(done.error(), std::string(c.failing) + " refused by the window system");
    EXPECT_EQ(setup.window.requests, c.requests) << c.failing;
  }
}

}  // namespace
}  // namespace sorvanta
