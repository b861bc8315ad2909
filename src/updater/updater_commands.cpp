#include "updater/updater_commands.h"

#include "updater/updater_availability.h"
#include "updater/updater_runtime.h"

namespace sorvanta {

Outcome<DesktopUpdateStatus> desktop_update_status(const CommandEnv& env) {
  const UpdaterRuntime& runtime = updater_runtime(env);
  DesktopUpdateStatus status;
  status.reason = updater_unavailable_reason(runtime);
  status.enabled = !status.reason;
  status.current_version = runtime.current_version;
  if (env.updater != nullptr) {
    if (auto guard = env.updater->lock.lock()) {
      if (env.updater->entry) {
        status.pending = pending_update_from(*env.updater->entry->release);
        status.downloaded = env.updater->entry->package != nullptr;
      }
    }
    status.busy = env.updater->busy.load();
  }
  return status;
}

}  // namespace sorvanta
