#include "app/dispatcher.h"

#include <memory>

#include "app/task_runner.h"

namespace sorvanta {

bool dispatch_command(const std::string& name, json args, const CommandEnv& env,
                      CommandAnswer answer) {
  for (const CommandSpec& spec : command_table()) {
    if (spec.name != name) continue;
    auto call = std::make_shared<CommandCall>(name, std::move(args), env, std::move(answer));
    if (spec.mode == CommandMode::Main || env.tasks == nullptr) {
      spec.run(*call);
    } else {
      env.tasks->spawn([call, run = spec.run] { run(*call); });
    }
    return true;
  }
  return false;
}

}  // namespace sorvanta
