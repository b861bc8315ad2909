/*
 * A window for tests without a display: the two queries answer from fields the test sets, and the
 * actions go through record, which logs them and then succeeds or fails.
 */
#pragma once

#include <set>
#include <string>
#include <vector>

#include "shell/shell_window.h"

namespace sorvanta {

// Records the requests made of it; a request named in `failing` fails.
class FakeWindow final : public ShellWindow {
 public:
  // Set this or `area` to nullopt to play a window system that cannot tell the size.
  std::optional<PhysicalSize> size = PhysicalSize{1440, 900};
  std::optional<LogicalRect> area = LogicalRect{0, 0, 1920, 1080};
  std::set<std::string> failing;
  std::vector<std::string> requests;

  std::optional<PhysicalSize> inner_size() override { return size; }
  std::optional<LogicalRect> work_area() override { return area; }
  Outcome<Done> set_logical_size(std::uint32_t width, std::uint32_t height) override {
    // The log gets the numbers, as in "size 1440x900", but `failing` is compared with the bare
    // word "size".
    return record("size " + std::to_string(width) + "x" + std::to_string(height), "size");
  }
  Outcome<Done> center() override { return record("center", "center"); }
  Outcome<Done> show() override { return record("show", "show"); }
  Outcome<Done> focus() override { return record("focus", "focus"); }
  Outcome<Done> start_dragging() override { return record("drag", "drag"); }
  Outcome<Done> toggle_maximize() override { return record("maximize", "maximize"); }

 private:
  Outcome<Done> record(const std::string& request, const std::string& kind) {
    // Logged before the check, so a refused request still appears in `requests`.
    requests.push_back(request);
    if (failing.contains(kind)) return fail(kind + " refused by the window system");
    return Done{};
  }
};

}  // namespace sorvanta
