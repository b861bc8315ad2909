/*
 * Runs the shared sign-in flow against a fresh MemoryCredentialStore, which outlives the call.
 */
#include "support/sign_in_flow.h"

#include "support/memory_credential_store.h"

namespace sorvanta {
namespace {

TEST(CodeSignInFlow, SendCodeSignInUseSessionSignOut) {
  testing::MemoryCredentialStore store;
  testing::run_sign_in_flow(store);
}

}  // namespace
}  // namespace sorvanta
