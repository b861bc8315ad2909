#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstring>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct Finished {
  int exit_code = -1;
  std::string standard_error;
};

// Runs the real program with the environment less the display variables.
Finished run_without_display() {
  std::vector<std::string> kept;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    std::string variable(*entry);
    if (variable.starts_with("DISPLAY=") || variable.starts_with("WAYLAND_DISPLAY=")) continue;
    kept.push_back(variable);
  }
  std::vector<char*> environment;
  for (std::string& variable : kept) environment.push_back(variable.data());
  environment.push_back(nullptr);

  std::array<int, 2> pipe_ends{};
  EXPECT_EQ(pipe(pipe_ends.data()), 0);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipe_ends[1], STDERR_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipe_ends[0]);
  std::string program = SORVANTA_STUDIO_EXE;
  std::array<char*, 2> argv{program.data(), nullptr};
  pid_t child = 0;
  const int spawned =
      posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), environment.data());
  posix_spawn_file_actions_destroy(&actions);
  close(pipe_ends[1]);
  Finished finished;
  if (spawned != 0) {
    close(pipe_ends[0]);
    ADD_FAILURE() << "cannot start " << program << ": " << std::strerror(spawned);
    return finished;
  }
  std::array<char, 4096> buffer{};
  ssize_t count = 0;
  while ((count = read(pipe_ends[0], buffer.data(), buffer.size())) > 0) {
    finished.standard_error.append(buffer.data(), static_cast<std::size_t>(count));
  }
  close(pipe_ends[0]);
  int status = 0;
  waitpid(child, &status, 0);
  if (WIFEXITED(status)) finished.exit_code = WEXITSTATUS(status);
  return finished;
}

TEST(Startup, WithoutADisplayTheProgramEndsWith101AndSaysWhy) {
  Finished finished = run_without_display();
  EXPECT_EQ(finished.exit_code, 101);
  EXPECT_NE(finished.standard_error.find("error while running Sorvanta Studio: "),
            std::string::npos)
      << finished.standard_error;
}

}  // namespace
