/*
 * Builds the status answer from the runtime and the shared state without claiming the updater, so
 * it also works during a download.
 */
#include "updater/updater_commands.h"

#include "updater/updater_availability.h"
#include "updater/updater_runtime.h"

namespace sorvanta {

Outcome<DesktopUpdateStatus> desktop_update_status(const UpdaterEnv& env) {
  const UpdaterRuntime& runtime = updater_runtime(env);
  DesktopUpdateStatus status;
  status.reason = updater_unavailable_reason(runtime);
  status.enabled = !status.reason;
  status.current_version = runtime.current_version;
  if (env.state != nullptr) {
    // If the lock fails, the pending and downloaded fields keep their defaults and the status is
    // still returned.
    if (auto guard = env.state->lock.lock()) {
      if (env.state->entry) {
        status.pending = pending_update_from(*env.state->entry->release);
        status.downloaded = env.state->entry->package != nullptr;
      }
    }
    status.busy = env.state->busy.load();
  }
  return status;
}

}  // namespace sorvanta
