#pragma once

#include "core/config.h"
#include "core/outcome.h"

namespace sorvanta {

// Called first by the setup hook. An unavailable updater is not an error:
// nothing is registered and the page learns why from desktop_update_status.
Outcome<Done> register_updater_plugin(const AppConfig& config);

}  // namespace sorvanta
