/*
 * Refuses the store commands without reading the environment or arguments, hence the unnamed
 * parameters; listing products and purchasing share one message, restoring has its own.
 */
#include "account/store_commands.h"

namespace sorvanta {

Outcome<ordered_json> store_products(const AccountEnv&) { return fail(kStorePurchasesUnavailable); }

Outcome<ordered_json> store_purchase(const AccountEnv&, const std::string&,
                                     const std::optional<std::string>&) {
  return fail(kStorePurchasesUnavailable);
}

Outcome<ordered_json> store_restore(const AccountEnv&, const std::optional<std::string>&) {
  return fail(kStoreRestoreUnavailable);
}

}  // namespace sorvanta
