/*
 * Signs in with Apple through the user's browser: the service is asked for a start, its
 * authorization address is opened, and the service is polled until it gives a credential, an error
 * comes or the time window ends. Login and account binding share that flow and differ in what they
 * do with the credential: login trades it for a session and saves that, binding sends it under the
 * session already held. Both read the saved session before the browser opens. Errors travel back
 * as failed Outcomes, and the first one ends the flow.
 */
#include "account/apple_sign_in.h"

#include "account/browser_open.h"
#include "account/wait_clock.h"
#include "service/api_client.h"
#include "service/saved_session.h"

namespace sorvanta {
namespace {

constexpr const char* kStartPath = "v1/auth/apple/desktop/start";
constexpr const char* kPollPath = "v1/auth/apple/desktop/poll";
constexpr std::chrono::milliseconds kPollWait{1200};
constexpr const char* kUnavailable = "APPLE_AUTH_UNAVAILABLE: ";

bool is_success_status(std::uint16_t status) { return status >= 200 && status <= 299; }

WaitClock& clock_of(const AccountEnv& env) {
  return env.wait_clock != nullptr ? *env.wait_clock : system_wait_clock();
}

// POSTs a JSON body and reads the reply; a transport failure becomes
// "{failure}{the client's description}".
Outcome<ApiResult> post(const ApiClient& client, const AppConfig& config, const char* path,
                        const json& body, const std::string& failure) {
  // An HTTP refusal is not made into a failure here. The start and poll steps test the status
  // themselves, while login and bind replies are passed on with the status they carry.
  Outcome<ApiReply> reply = client.send_json("POST", api_url(config, path), body);
  if (!reply) return fail(failure + reply.error());
  return read_api_response(*reply);
}

// The checks run in order: status, shape, then safety. The last must pass before the caller sees
// the value, because its address is then opened in the user's browser.
Outcome<WebAppleStart> start_web_sign_in(const ApiClient& client, const AppConfig& config) {
  Outcome<ApiResult> reply = post(client, config, kStartPath, json::object(),
                                  "APPLE_AUTH_UNAVAILABLE: could not start web sign-in: ");
  if (!reply) return reply.failure();
  if (!is_success_status(reply->status)) {
    return fail(kUnavailable + response_message(reply->body, "could not start Apple web sign-in"));
  }
  std::optional<WebAppleStart> start = read_web_apple_start(reply->body);
  if (!start) return fail("APPLE_AUTH_UNAVAILABLE: invalid web sign-in response");
  if (!is_safe_apple_start(*start))
    return fail("APPLE_AUTH_UNAVAILABLE: unsafe web sign-in response");
  return *start;
}

// Three outcomes steer the caller's loop: a failure ends the sign-in, an empty optional means wait
// and ask again, and a credential finishes it.
Outcome<std::optional<WebAppleCredential>> poll_once(const ApiClient& client,
                                                     const AppConfig& config, const json& body) {
  Outcome<ApiResult> reply =
      post(client, config, kPollPath, body, "APPLE_AUTH_UNAVAILABLE: web sign-in interrupted: ");
  if (!reply) return reply.failure();
  if (!is_success_status(reply->status)) {
    return fail(kUnavailable + response_message(reply->body, "could not finish Apple web sign-in"));
  }
  std::optional<WebApplePoll> poll = read_web_apple_poll(reply->body);
  if (!poll) return fail("APPLE_AUTH_UNAVAILABLE: invalid web sign-in status");
  return apple_poll_step(*poll);
}

}  // namespace

Outcome<WebAppleCredential> web_apple_sign_in(const AccountEnv& env,
                                              const std::optional<std::string>& language) {
  const AppConfig& config = *env.config;
  // The last argument is the session token. It is empty here, so the start and the polls go out
  // without the user's session even when one is saved.
  Outcome<ApiClient> client = build_api_client(config, config.version, language, std::nullopt);
  if (!client) return client.failure();
  Outcome<WebAppleStart> start = start_web_sign_in(*client, config);
  if (!start) return start.failure();

  Outcome<Done> opened = open_in_browser(env.opener, start->authorization_url);
  if (!opened) return fail(apple_browser_error(opened.error()));

  WaitClock& clock = clock_of(env);
  // The window is counted from after the browser was opened. Deadline and waits must use the same
  // clock, or a substitute clock would never reach the end of the loop.
  const auto deadline = clock.now() + apple_sign_in_window(start->expires_in);
  const json body = apple_poll_body(*start);
  // The deadline is tested before each wait, so one poll may follow the wait
  // that crosses it.
  while (clock.now() < deadline) {
    // With a 3 s window and instant replies, polls fall at 1.2, 2.4 and 3.6 s, and then the loop
    // ends.
    clock.sleep_for(kPollWait);
    Outcome<std::optional<WebAppleCredential>> step = poll_once(*client, config, body);
    // A single failed poll, even a brief network error, ends the sign-in; there is no retry.
    if (!step) return step.failure();
    if (*step) return std::move(**step);
  }
  return fail("APPLE_AUTH_EXPIRED: web sign-in expired");
}

Outcome<ApiResult> auth_login_apple(const AccountEnv& env,
                                    const std::optional<std::string>& language) {
  // Remembered so that a sign-in or sign-out made while the user was in the
  // browser is not silently replaced by this account.
  Outcome<std::optional<std::string>> before = read_session(env.credentials);
  // An unreadable credential store stops the login here, before the browser is opened, since there
  // would be nothing to compare with later.
  if (!before) return before.failure();
  Outcome<WebAppleCredential> credential = web_apple_sign_in(env, language);
  if (!credential) return credential.failure();

  const AppConfig& config = *env.config;
  Outcome<ApiClient> client = build_api_client(config, config.version, language, std::nullopt);
  if (!client) return client.failure();
  Outcome<ApiResult> reply = post(*client, config, "v1/auth/login", apple_sign_in_body(*credential),
                                  "could not sign in to Sorvanta with Apple: ");
  if (!reply) return reply.failure();

  // Read again after the login reply and right before saving, to keep the unchecked gap short. The
  // optionals are compared whole, so a session that appeared, vanished or was replaced stops the
  // save.
  Outcome<std::optional<std::string>> now = read_session(env.credentials);
  if (!now) return now.failure();
  if (*now != *before) {
    return fail("APPLE_AUTH_UNAVAILABLE: the saved session changed during Apple sign-in");
  }
  return finish_sign_in(env.credentials, std::move(reply.value()));
}

Outcome<ApiResult> account_bind_apple(const AccountEnv& env,
                                      const std::optional<std::string>& language) {
  Outcome<std::optional<std::string>> session = read_session(env.credentials);
  if (!session) return session.failure();
  // Tested before the browser opens, so a signed-out user is not sent through Apple's pages for
  // nothing.
  if (!*session) return fail("SORVANTA_AUTH_REQUIRED");
  Outcome<WebAppleCredential> credential = web_apple_sign_in(env, language);
  if (!credential) return credential.failure();

  const AppConfig& config = *env.config;
  // The session read at the start is used even if another was saved meanwhile, so the Apple
  // account is bound to the account that began the flow.
  Outcome<ApiClient> client = build_api_client(config, config.version, language, *session);
  if (!client) return client.failure();
  // The reply goes back as it is; unlike login, binding leaves the saved session alone.
  return post(*client, config, "v1/users/bind_apple", apple_bind_body(*credential),
              "could not bind the Apple account: ");
}

}  // namespace sorvanta
