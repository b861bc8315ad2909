#pragma once

#include <optional>
#include <string>

#include "account/account_env.h"
#include "core/outcome.h"
#include "service/api_reply.h"

namespace sorvanta {

using OptionalText = std::optional<std::string>;

// Verification codes by e-mail or text message. The "auth_" commands need no
// session (type "login"); the "account_" ones bind a contact to the signed-in
// account (type "bind") and answer "SORVANTA_AUTH_REQUIRED" without one. The
// input is checked before anything else; any reply is an ApiResult.
Outcome<ApiResult> auth_send_email_code(const AccountEnv& env, const std::string& email,
                                        const OptionalText& language);
Outcome<ApiResult> auth_send_phone_code(const AccountEnv& env, const std::string& phone,
                                        const OptionalText& language);
Outcome<ApiResult> account_send_email_code(const AccountEnv& env, const std::string& email,
                                           const OptionalText& language);
Outcome<ApiResult> account_send_phone_code(const AccountEnv& env, const std::string& phone,
                                           const OptionalText& language);

// Code sign-in: the reply passes through finish_sign_in, so the token is
// saved in the keyring and never reaches the page.
Outcome<ApiResult> auth_login_email(const AccountEnv& env, const std::string& email,
                                    const std::string& code, const OptionalText& language);
Outcome<ApiResult> auth_login_phone(const AccountEnv& env, const std::string& phone,
                                    const std::string& code, const OptionalText& language);

}  // namespace sorvanta
