/*
 * Runs the program as a child process with both display variables taken out of its environment,
 * then checks its exit code and printed error.
 */
#include <gtest/gtest.h>

#include "child_process.h"

namespace sorvanta {
namespace {

using testing_support::run_program;

TEST(Startup, WithoutADisplayTheProgramEndsWith101AndSaysWhy) {
  auto finished = run_program({SORVANTA_STUDIO_EXE}, {}, {"DISPLAY", "WAYLAND_DISPLAY"});
  EXPECT_EQ(finished.exit_code, 101);
  EXPECT_NE(finished.output.find("error while running Sorvanta Studio: "), std::string::npos)
      << finished.output;
}

}  // namespace
}  // namespace sorvanta
