#pragma once

#include "app/config.h"
#include "app/outcome.h"

namespace sorvanta {

// Called first by the setup hook. An unavailable updater is not an error:
// nothing is registered and the page learns why from desktop_update_status.
Outcome<Done> register_updater_plugin(const AppConfig& config);

}  // namespace sorvanta
