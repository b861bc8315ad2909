#pragma once

#include <span>
#include <string>
#include <string_view>

#include "app/command_env.h"
#include "core/command_call.h"

namespace sorvanta {

// "main" commands run to completion on the thread that delivers them; "task"
// commands are handed to the task runner and answer when done.
enum class CommandMode { Main, Task };

struct CommandSpec {
  std::string_view name;
  CommandMode mode;
  void (*run)(CommandCall& call, const CommandEnv& env);
};

// The commands of the page, in the order of src/app/commands.json.
std::span<const CommandSpec> command_table();

// Commands report failures as values; this is the last line for anything that
// escapes anyway (running out of memory, a library that throws), so one
// command's fault answers its own promise instead of ending the program.
void run_guarded(void (*run)(CommandCall& call, const CommandEnv& env), CommandCall& call,
                 const CommandEnv& env);

// Matches the name exactly and runs or spawns the command. Answers false for
// an unknown name, leaving the request unanswered for the shell to refuse.
bool dispatch_command(const std::string& name, json args, const CommandEnv& env,
                      CommandAnswer answer);

// The page's road to the commands: each request's channel messages go to its
// own sink, everything else comes from `env`, which outlives every request.
CommandDispatch page_dispatch(const CommandEnv& env);

}  // namespace sorvanta
