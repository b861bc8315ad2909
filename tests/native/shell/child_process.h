/*
 * Starts a program with posix_spawnp, collects its output through one pipe until that closes, then
 * waits for it and keeps its exit code. on_path takes the same route to put its question to a
 * shell. A call blocks until the child's output ends.
 */
#pragma once

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstring>
#include <map>
#include <string>
#include <vector>

extern char** environ;

namespace sorvanta::testing_support {

struct Finished {
  // Stays -1 when the pipe or the start fails, or when a signal ends the child, so a comparison
  // with 0 fails in those cases too.
  int exit_code = -1;
  std::string output;  // standard output and standard error together
};

// Runs a program with this process's environment, less the variables named
// in `unset` and with those of `set` added, and collects what it prints.
inline Finished run_program(std::vector<std::string> argv,
                            const std::map<std::string, std::string>& set = {},
                            const std::vector<std::string>& unset = {}) {
  std::vector<std::string> kept;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    std::string variable(*entry);
    const std::string name = variable.substr(0, variable.find('='));
    // A name in `set` loses its inherited entry here, so the child does not get two entries for
    // it.
    bool drop = set.contains(name);
    for (const std::string& removed : unset) drop = drop || name == removed;
    if (!drop) kept.push_back(variable);
  }
  for (const auto& [name, value] : set) kept.push_back(name + "=" + value);
  std::vector<char*> environment;
  // These pointers lead into the strings of `kept`, which must stay unchanged until the child has
  // started.
  for (std::string& variable : kept) environment.push_back(variable.data());
  environment.push_back(nullptr);
  std::vector<char*> arguments;
  for (std::string& argument : argv) arguments.push_back(argument.data());
  arguments.push_back(nullptr);

  Finished finished;
  std::array<int, 2> pipe_ends{};
  if (pipe(pipe_ends.data()) != 0) return finished;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipe_ends[1], STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, pipe_ends[1], STDERR_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipe_ends[0]);
  pid_t child = 0;
  const int spawned =
      posix_spawnp(&child, arguments[0], &actions, nullptr, arguments.data(), environment.data());
  posix_spawn_file_actions_destroy(&actions);
  // While this process holds the write end open, read never reports the end and the loop below
  // would not finish.
  close(pipe_ends[1]);
  if (spawned != 0) {
    close(pipe_ends[0]);
    finished.output = "cannot start " + argv[0] + ": " + std::strerror(spawned);
    return finished;
  }
  std::array<char, 4096> buffer{};
  ssize_t count = 0;
  // Read before waiting: a child that prints more than the pipe holds would block, and waitpid
  // with it.
  while ((count = read(pipe_ends[0], buffer.data(), buffer.size())) > 0) {
    finished.output.append(buffer.data(), static_cast<std::size_t>(count));
  }
  close(pipe_ends[0]);
  int status = 0;
  waitpid(child, &status, 0);
  if (WIFEXITED(status)) finished.exit_code = WEXITSTATUS(status);
  return finished;
}

// True when `program` is found on PATH.
inline bool on_path(const std::string& program) {
  // The name goes in as $0, not as part of the script, so spaces or quotes in it are not read as
  // shell code.
  return run_program({"sh", "-c", "command -v \"$0\" >/dev/null", program}).exit_code == 0;
}

}  // namespace sorvanta::testing_support
