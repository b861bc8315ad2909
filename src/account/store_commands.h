#pragma once

#include <optional>
#include <string>

#include "account/account_env.h"
#include "core/json_text.h"
#include "core/outcome.h"

namespace sorvanta {

// In-application store purchases belong to another edition of the program;
// here each command answers its fixed refusal, sends nothing and changes nothing.
inline constexpr const char* kStorePurchasesUnavailable =
    "STORE_UNAVAILABLE: App Store purchases are only available in the Mac App Store edition";
inline constexpr const char* kStoreRestoreUnavailable =
    "STORE_UNAVAILABLE: Restore Purchases is only available in the Mac App Store edition";

Outcome<ordered_json> store_products(const AccountEnv& env);
Outcome<ordered_json> store_purchase(const AccountEnv& env, const std::string& product_id,
                                     const std::optional<std::string>& language);
Outcome<ordered_json> store_restore(const AccountEnv& env,
                                    const std::optional<std::string>& language);

}  // namespace sorvanta
