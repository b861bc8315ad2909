/*
 * Signs a user in with a verification code sent to an email address or a phone. Each command
 * checks its input, builds a body from the checked values and goes through one shared helper,
 * which posts it and hands the reply to finish_sign_in. A failed check returns before a request is
 * made.
 */
#include "account/account_commands.h"
#include "account/code_request.h"
#include "account/sign_in_checks.h"
#include "service/saved_session.h"

namespace sorvanta {
namespace {

constexpr const char* kLoginPath = "v1/auth/login";
constexpr const char* kSignInFailure = "could not sign in to Sorvanta";

Outcome<ApiResult> sign_in(const AccountEnv& env, const json& body, const OptionalText& language) {
  Outcome<ApiResult> reply =
      post_code_request(env, kLoginPath, body, std::nullopt, language, kSignInFailure);
  // A failed request returns here, so finish_sign_in and the stored credentials are not touched.
  if (!reply) return reply;
  return finish_sign_in(env.credentials, std::move(reply.value()));
}

}  // namespace

Outcome<ApiResult> auth_login_email(const AccountEnv& env, const std::string& email,
                                    const std::string& code, const OptionalText& language) {
  Outcome<std::string> address = check_email(email);
  if (!address) return address.failure();
  Outcome<std::string> digits = check_verification_code(code);
  if (!digits) return digits.failure();
  // The body takes the values the checks returned, not the raw arguments, so whatever form a check
  // settles on is the one sent.
  json body = {{"code", *digits},
               {"email", *address},
               {"login_platform", "windows"},
               {"login_type", "email_login"},
               {"register_platform", "windows"}};
  return sign_in(env, body, language);
}

Outcome<ApiResult> auth_login_phone(const AccountEnv& env, const std::string& phone,
                                    const std::string& code, const OptionalText& language) {
  Outcome<std::string> number = check_mainland_phone(phone);
  if (!number) return number.failure();
  // The phone is checked before the code, so with both wrong the caller sees the phone's error.
  Outcome<std::string> digits = check_verification_code(code);
  if (!digits) return digits.failure();
  json body = {{"code", *digits},
               {"login_platform", "windows"},
               {"login_type", "phone_login"},
               {"phone", *number},
               {"register_platform", "windows"}};
  return sign_in(env, body, language);
}

}  // namespace sorvanta
