/*
 * Asks the service to send a verification code by email or SMS, either for signing in or for
 * binding a contact to an account. The four commands follow one path: check the contact, fetch the
 * session token if the command needs one, then hand the path, body and token to post_code_request.
 * A failure at a step is returned at once, so nothing is posted after a refused contact or a
 * missing session.
 */
#include "account/account_commands.h"
#include "account/code_request.h"
#include "account/sign_in_checks.h"
#include "service/saved_session.h"

namespace sorvanta {
namespace {

constexpr const char* kEmailPath = "v1/email/send";
constexpr const char* kSmsPath = "v1/sms/send";

// The type is "login" for the auth commands and "bind" for the account commands; both share one
// path, so this field tells the two uses apart.
json email_body(const std::string& email, const char* type) {
  return json{{"email", email}, {"type", type}};
}

json phone_body(const std::string& phone, const char* type) {
  return json{{"phoneNumber", phone}, {"type", type}};
}

// The account commands act for the signed-in user only.
Outcome<std::string> required_session(const AccountEnv& env) {
  // There are two layers: a failed Outcome means the stored session could not be read, while an
  // empty optional inside a good one means no session is stored. The double dereference below
  // unwraps both.
  Outcome<std::optional<std::string>> token = read_session(env.credentials);
  if (!token) return token.failure();
  if (!token->has_value()) return fail("SORVANTA_AUTH_REQUIRED");
  return **token;
}

}  // namespace

Outcome<ApiResult> auth_send_email_code(const AccountEnv& env, const std::string& email,
                                        const OptionalText& language) {
  Outcome<std::string> address = check_email(email);
  if (!address) return address.failure();
  // The body carries the checked, normalised address, not the caller's text. No token goes along,
  // since the user is still signing in.
  return post_code_request(env, kEmailPath, email_body(*address, "login"), std::nullopt, language,
                           "could not send the verification code");
}

Outcome<ApiResult> auth_send_phone_code(const AccountEnv& env, const std::string& phone,
                                        const OptionalText& language) {
  Outcome<std::string> digits = check_mainland_phone(phone);
  if (!digits) return digits.failure();
  return post_code_request(env, kSmsPath, phone_body(*digits, "login"), std::nullopt, language,
                           "could not send the verification code");
}

Outcome<ApiResult> account_send_email_code(const AccountEnv& env, const std::string& email,
                                           const OptionalText& language) {
  Outcome<std::string> address = check_email(email);
  if (!address) return address.failure();
  // The session is read after the address check, so a mistyped address is reported as such even to
  // a signed-out user.
  Outcome<std::string> token = required_session(env);
  if (!token) return token.failure();
  return post_code_request(env, kEmailPath, email_body(*address, "bind"), *token, language,
                           "could not send the email verification code");
}

Outcome<ApiResult> account_send_phone_code(const AccountEnv& env, const std::string& phone,
                                           const OptionalText& language) {
  Outcome<std::string> digits = check_mainland_phone(phone);
  if (!digits) return digits.failure();
  // Same order as for email: a refused number returns before the stored credentials are touched.
  Outcome<std::string> token = required_session(env);
  if (!token) return token.failure();
  return post_code_request(env, kSmsPath, phone_body(*digits, "bind"), *token, language,
                           "could not send the phone verification code");
}

}  // namespace sorvanta
