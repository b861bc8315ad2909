#pragma once

#include <optional>
#include <string>

#include "app/command_env.h"
#include "app/json_text.h"
#include "app/outcome.h"

namespace sorvanta {

using OptionalText = std::optional<std::string>;

Outcome<ordered_json> auth_send_email_code(const CommandEnv& env, const std::string& email,
                                           const OptionalText& language);
Outcome<ordered_json> auth_send_phone_code(const CommandEnv& env, const std::string& phone,
                                           const OptionalText& language);
Outcome<ordered_json> account_send_email_code(const CommandEnv& env, const std::string& email,
                                              const OptionalText& language);
Outcome<ordered_json> account_send_phone_code(const CommandEnv& env, const std::string& phone,
                                              const OptionalText& language);
Outcome<ordered_json> auth_login_email(const CommandEnv& env, const std::string& email,
                                       const std::string& code, const OptionalText& language);
Outcome<ordered_json> auth_login_phone(const CommandEnv& env, const std::string& phone,
                                       const std::string& code, const OptionalText& language);
Outcome<ordered_json> auth_login_apple(const CommandEnv& env, const OptionalText& language);
Outcome<ordered_json> account_bind_apple(const CommandEnv& env, const OptionalText& language);
Outcome<ordered_json> auth_qr_start(const CommandEnv& env, const OptionalText& language);
Outcome<ordered_json> auth_qr_poll(const CommandEnv& env, const std::string& session_id,
                                   const OptionalText& language);
Outcome<Done> auth_qr_cancel(const CommandEnv& env, const std::string& session_id,
                             const OptionalText& language);
Outcome<ordered_json> store_products(const CommandEnv& env);
Outcome<ordered_json> store_purchase(const CommandEnv& env, const std::string& product_id,
                                     const OptionalText& language);
Outcome<ordered_json> store_restore(const CommandEnv& env, const OptionalText& language);
Outcome<Done> open_web_billing(const CommandEnv& env, const OptionalText& language);
Outcome<Done> open_website_pricing(const CommandEnv& env, const std::string& locale);

}  // namespace sorvanta
