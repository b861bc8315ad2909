/*
 * Writes the two injected scripts to temporary files and has Node run a check program on them,
 * whose exit code decides the test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "child_process.h"
#include "shell/injected_scripts.h"

namespace sorvanta {
namespace {

std::filesystem::path write_script(const std::string& name, std::string_view text) {
  // The process id in the name keeps test runs going on at the same time from writing to one
  // another's file.
  const std::filesystem::path path =
      std::filesystem::temp_directory_path() / (name + "-" + std::to_string(::getpid()) + ".js");
  std::ofstream(path, std::ios::binary) << text;
  return path;
}

// The injected scripts themselves, run by Node against a fake window.
TEST(BridgeScripts, BehaveAsThePageExpects) {
  if (!testing_support::on_path("node")) GTEST_SKIP() << "node is needed";
  const auto bridge = write_script("sorvanta-bridge", bridge_script());
  const auto links = write_script("sorvanta-links", link_interception_script());
  auto finished =
      testing_support::run_program({"node", SORVANTA_SHELL_TEST_DIR "/bridge_scripts_check.mjs",
                                    bridge.string(), links.string()});
  // run_program returns after the child has ended, so the files can go before the result is
  // checked.
  std::filesystem::remove(bridge);
  std::filesystem::remove(links);
  EXPECT_EQ(finished.exit_code, 0) << finished.output;
}

}  // namespace
}  // namespace sorvanta
