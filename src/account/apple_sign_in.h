#pragma once

#include <optional>
#include <string>

#include "account/account_env.h"
#include "account/apple_web_records.h"
#include "core/outcome.h"
#include "service/api_reply.h"

namespace sorvanta {

// Runs Apple's sign-in in the default browser, brokered by the service: start,
// open Apple's page, poll every 1.2 s until the user has finished there or the
// service's window (30..300 s) has passed. Answers Apple's credential.
Outcome<WebAppleCredential> web_apple_sign_in(const AccountEnv& env,
                                              const std::optional<std::string>& language);

// Signs in with the credential; the token is saved by finish_sign_in and never
// reaches the page. A session that changed while the user was in the browser
// (a sign-in or sign-out meanwhile) is left alone and the sign-in fails.
Outcome<ApiResult> auth_login_apple(const AccountEnv& env,
                                    const std::optional<std::string>& language);

// Binds the Apple account to the signed-in user; needs a saved session before
// the browser opens.
Outcome<ApiResult> account_bind_apple(const AccountEnv& env,
                                      const std::optional<std::string>& language);

}  // namespace sorvanta
