/*
 * Gives check, download and install one common start, so an unavailable updater is reported before
 * a missing state or a running operation.
 */
#include "updater/updater_operation.h"

#include "updater/updater_availability.h"

namespace sorvanta {

Outcome<UpdaterOperation> begin_updater_operation(const UpdaterEnv& env) {
  const UpdaterRuntime& runtime = updater_runtime(env);
  auto target = update_target(runtime);
  if (!target) return target.failure();
  if (env.state == nullptr) return fail("UPDATE_STATE_UNAVAILABLE");
  auto busy = BusyClaim::take(*env.state);
  if (!busy) return fail("UPDATE_BUSY");
  // The claim moves into the result, so the updater stays busy until the caller's operation goes
  // out of scope.
  return UpdaterOperation{runtime, std::move(target.value()), *env.state, std::move(*busy)};
}

}  // namespace sorvanta
