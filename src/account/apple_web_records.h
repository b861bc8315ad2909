#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/json_text.h"
#include "core/outcome.h"

namespace sorvanta {

// The records of the Apple web sign-in, read from the top level of the
// service's replies (an object, or an array of the members in this order).
struct WebAppleStart {
  std::string authorization_url;
  std::uint64_t expires_in = 0;
  std::string poll_token;
  std::string session_id;
};

// Apple's credential as the service relays it. Secret: it goes only into the
// sign-in or bind request, never into a result, an error or a log.
struct WebAppleCredential {
  std::string apple_id;
  std::string authorization_code;
  std::optional<std::string> email;
  std::string identity_token;
  std::optional<std::string> name;
  std::string nonce;
};

struct WebApplePoll {
  std::optional<WebAppleCredential> credential;
  std::string status;
};

std::optional<WebAppleStart> read_web_apple_start(const json& value);
std::optional<WebAppleCredential> read_web_apple_credential(const json& value);
std::optional<WebApplePoll> read_web_apple_poll(const json& value);

// Apple's authorization page, the only kind of address the sign-in opens.
inline constexpr std::string_view kAppleAuthorizePrefix =
    "https://appleid.apple.com/auth/authorize?";

// The start reply may be acted on: the address is Apple's authorization page
// (and safe to hand to a browser) and both tokens have at least 20 bytes.
bool is_safe_apple_start(const WebAppleStart& start);

// How long the service keeps the web sign-in open, clamped to 30..300 s.
std::chrono::seconds apple_sign_in_window(std::uint64_t expires_in);

// The credential of a "complete" poll.
Outcome<WebAppleCredential> require_web_credential(const WebApplePoll& poll);

// What one poll means: nullopt to keep polling ("pending"), the credential
// of a "complete" poll, or the error that ends the sign-in.
Outcome<std::optional<WebAppleCredential>> apple_poll_step(const WebApplePoll& poll);

// The error for a browser that could not be opened.
std::string apple_browser_error(const std::string& description);

// The request bodies built from a credential.
json apple_poll_body(const WebAppleStart& start);
json apple_sign_in_body(const WebAppleCredential& credential);
json apple_bind_body(const WebAppleCredential& credential);

}  // namespace sorvanta
