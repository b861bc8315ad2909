#pragma once

#include <optional>
#include <string>

#include "account/account_env.h"
#include "core/outcome.h"

namespace sorvanta {

// Asks the service for a one-time link that signs the browser in and lands on
// the pricing page, checks it and opens its normalised form.
Outcome<Done> open_web_billing(const AccountEnv& env, const std::optional<std::string>& language);

}  // namespace sorvanta
