#pragma once

#include <optional>
#include <string>

#include "core/channel.h"
#include "core/outcome.h"
#include "updater/desktop_updater_state.h"
#include "updater/updater_env.h"

namespace sorvanta {

// Answered at once on the main thread; reads the busy flag, never waits for a long command.
Outcome<DesktopUpdateStatus> desktop_update_status(const UpdaterEnv& env);

// The newer release the manifest offers, or nullopt when there is none.
Outcome<std::optional<PendingUpdate>> desktop_update_check(const UpdaterEnv& env);

// Downloads and verifies the offered package, reporting progress on the channel.
Outcome<PendingUpdate> desktop_update_download(const UpdaterEnv& env, const std::string& version,
                                               const Channel& on_progress);

// Hands the verified package to the installer and ends the program.
Outcome<Done> desktop_update_install(const UpdaterEnv& env, const std::string& version,
                                     bool confirmed);

}  // namespace sorvanta
