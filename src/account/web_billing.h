#pragma once

#include <optional>
#include <string>

#include "core/command_env.h"
#include "core/outcome.h"

namespace sorvanta {

// Asks the service for a one-time link that signs the browser in and lands on
// the pricing page, checks it and opens its normalised form.
Outcome<Done> open_web_billing(const CommandEnv& env, const std::optional<std::string>& language);

}  // namespace sorvanta
