/*
 * Finds a command by name, wraps the request in a CommandCall and runs it on the calling thread or
 * through the task runner. Both routes go through run_guarded, which turns an escaped exception
 * into a rejection. page_dispatch adapts this to the page by giving each request its own copy of
 * the environment with its own channel sink.
 */
#include "app/dispatcher.h"

#include <exception>
#include <memory>

#include "core/task_runner.h"

namespace sorvanta {

void run_guarded(void (*run)(CommandCall&, const CommandEnv&), CommandCall& call,
                 const CommandEnv& env) {
  try {
    run(call, env);
  } catch (const std::exception& error) {
    // If the command had already answered before it threw, this reject does nothing.
    call.reject("command " + call.name() + " failed: " + error.what());
  } catch (...) {
    call.reject("command " + call.name() + " failed");
  }
}

bool dispatch_command(const std::string& name, json args, const CommandEnv& env,
                      CommandAnswer answer) {
  for (const CommandSpec& spec : command_table()) {
    if (spec.name != name) continue;
    // Shared, because a spawned task can outlive this function while the catch below still needs
    // the call. Moving the arguments inside the loop is fine, since every path from here returns.
    auto call =
        std::make_shared<CommandCall>(name, std::move(args), env.channels, std::move(answer));
    // Without a task runner, Task commands run in place too.
    if (spec.mode == CommandMode::Main || env.tasks == nullptr) {
      run_guarded(spec.run, *call, env);
      return true;
    }
    // Starting a task can fail (no thread to be had); the page still gets its answer.
    try {
      env.tasks->spawn([call, env, run = spec.run] { run_guarded(run, *call, env); });
    } catch (const std::exception& error) {
      call->reject("command " + name + " could not be started: " + error.what());
    }
    return true;
  }
  return false;
}

CommandDispatch page_dispatch(const CommandEnv& env) {
  return [&env](const std::string& name, json args, ChannelSink* channels, CommandAnswer answer) {
    CommandEnv request = env;
    request.channels = channels;
    return dispatch_command(name, std::move(args), request, std::move(answer));
  };
}

}  // namespace sorvanta
