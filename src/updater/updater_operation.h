#pragma once

#include <string>

#include "core/outcome.h"
#include "updater/desktop_updater_state.h"
#include "updater/updater_env.h"
#include "updater/updater_runtime.h"

namespace sorvanta {

// What a check, download or install holds while it runs: the updater is
// available for this target, its state exists, and no other operation runs
// until `busy` is released.
struct UpdaterOperation {
  const UpdaterRuntime& runtime;
  std::string target;
  DesktopUpdaterState& state;
  BusyClaim busy;
};

// The shared first steps of those commands, in their order: availability,
// state, then the busy flag.
Outcome<UpdaterOperation> begin_updater_operation(const UpdaterEnv& env);

}  // namespace sorvanta
