#pragma once

#include <optional>
#include <string>

#include "core/channel.h"
#include "core/command_env.h"
#include "core/outcome.h"
#include "updater/desktop_updater_state.h"

namespace sorvanta {

// Answered at once on the main thread; reads the busy flag, never waits for a long command.
Outcome<DesktopUpdateStatus> desktop_update_status(const CommandEnv& env);

// The newer release the manifest offers, or nullopt when there is none.
Outcome<std::optional<PendingUpdate>> desktop_update_check(const CommandEnv& env);

// Downloads and verifies the offered package, reporting progress on the channel.
Outcome<PendingUpdate> desktop_update_download(const CommandEnv& env, const std::string& version,
                                               const Channel& on_progress);

// Hands the verified package to the installer and ends the program.
Outcome<Done> desktop_update_install(const CommandEnv& env, const std::string& version,
                                     bool confirmed);

}  // namespace sorvanta
