/*
 * Answers the sign-in, verification code, store and billing commands with a failure whose text is
 * the command's own name followed by "is not yet available". The parameters are unnamed and none
 * is read, so an address, code or language has no effect on the answer. No request is sent, no
 * browser is opened and no session is read or saved here. The functions share no state and may be
 * called in any order.
 */
#include "account/account_commands.h"

namespace sorvanta {

// The text names the command, so a caller that shows or logs the failure can tell which one was
// asked for.
Outcome<ordered_json> auth_send_email_code(const CommandEnv&, const std::string&, const OptionalText&) {
  return fail("auth_send_email_code is not yet available");
}
Outcome<ordered_json> auth_send_phone_code(const CommandEnv&, const std::string&, const OptionalText&) {
  return fail("auth_send_phone_code is not yet available");
}
Outcome<ordered_json> account_send_email_code(const CommandEnv&, const std::string&, const OptionalText&) {
  return fail("account_send_email_code is not yet available");
}
Outcome<ordered_json> account_send_phone_code(const CommandEnv&, const std::string&, const OptionalText&) {
  return fail("account_send_phone_code is not yet available");
}
Outcome<ordered_json> auth_login_email(const CommandEnv&, const std::string&, const std::string&, const OptionalText&) {
  return fail("auth_login_email is not yet available");
}
Outcome<ordered_json> auth_login_phone(const CommandEnv&, const std::string&, const std::string&, const OptionalText&) {
  return fail("auth_login_phone is not yet available");
}
Outcome<ordered_json> auth_login_apple(const CommandEnv&, const OptionalText&) {
  return fail("auth_login_apple is not yet available");
}
Outcome<ordered_json> account_bind_apple(const CommandEnv&, const OptionalText&) {
  return fail("account_bind_apple is not yet available");
}
Outcome<ordered_json> auth_qr_start(const CommandEnv&, const OptionalText&) {
  return fail("auth_qr_start is not yet available");
}
Outcome<ordered_json> auth_qr_poll(const CommandEnv&, const std::string&, const OptionalText&) {
  return fail("auth_qr_poll is not yet available");
}
// The success type differs from the neighbours', but fail() converts to whichever Outcome the
// signature names, so the body keeps the same form.
Outcome<Done> auth_qr_cancel(const CommandEnv&, const std::string&, const OptionalText&) {
  return fail("auth_qr_cancel is not yet available");
}
Outcome<ordered_json> store_products(const CommandEnv&) {
  return fail("store_products is not yet available");
}
Outcome<ordered_json> store_purchase(const CommandEnv&, const std::string&, const OptionalText&) {
  return fail("store_purchase is not yet available");
}
Outcome<ordered_json> store_restore(const CommandEnv&, const OptionalText&) {
  return fail("store_restore is not yet available");
}
Outcome<Done> open_web_billing(const CommandEnv&, const OptionalText&) {
  return fail("open_web_billing is not yet available");
}
Outcome<Done> open_website_pricing(const CommandEnv&, const std::string&) {
  return fail("open_website_pricing is not yet available");
}

}  // namespace sorvanta
