#include "account/store_commands.h"

namespace sorvanta {

Outcome<ordered_json> store_products(const CommandEnv&) { return fail(kStorePurchasesUnavailable); }

Outcome<ordered_json> store_purchase(const CommandEnv&, const std::string&,
                                     const std::optional<std::string>&) {
  return fail(kStorePurchasesUnavailable);
}

Outcome<ordered_json> store_restore(const CommandEnv&, const std::optional<std::string>&) {
  return fail(kStoreRestoreUnavailable);
}

}  // namespace sorvanta
