/*
 * Turns the service's JSON for the Apple web sign-in into typed records, judges them and builds
 * the request bodies that go back. A start reply is read, checked for Apple's address and long
 * enough tokens, and then supplies both values of a poll body. A poll reply is read and reduced to
 * one of three outcomes: keep waiting, a credential, or an error. The credential then feeds either
 * the sign-in body or the bind body. The functions work on their arguments alone and share no
 * state.
 */
#include "account/apple_web_records.h"

#include <algorithm>
#include <array>

#include "account/site_address.h"

namespace sorvanta {
namespace {

constexpr std::size_t kMinTokenBytes = 20;
constexpr std::uint64_t kMinWindowSeconds = 30;
constexpr std::uint64_t kMaxWindowSeconds = 300;

// Reads records the way the service's JSON reader does: an object by member
// name (unknown members ignored) or an array holding exactly the members in
// their declared order.
class RecordReader {
 public:
  // The value is held by reference, so it must outlive the reader. An array of another length is
  // unreadable from the start, which keeps the unchecked index in member() in range as long as it
  // is below member_count.
  RecordReader(const json& value, std::size_t member_count)
      : value_(value),
        readable_(value.is_object() || (value.is_array() && value.size() == member_count)) {}

  bool readable() const { return readable_; }

  const json* member(std::size_t index, const char* name) const {
    if (!readable_) return nullptr;
    if (value_.is_array()) return &value_[index];
    auto found = value_.find(name);
    return found == value_.end() ? nullptr : &*found;
  }

  // A failure clears readable_, after which member() answers nullptr, so one bad member makes the
  // later required reads fail too.
  bool text(std::size_t index, const char* name, std::string& out) {
    const json* m = member(index, name);
    if (m == nullptr || !m->is_string()) return readable_ = false;
    out = m->get<std::string>();
    return true;
  }

  bool optional_text(std::size_t index, const char* name, std::optional<std::string>& out) {
    const json* m = member(index, name);
    // Absent and null both leave `out` as it was and succeed while the reader is readable. In an
    // array the slot must still be present as null, because the length is fixed.
    if (m == nullptr || m->is_null()) return readable_;
    if (!m->is_string()) return readable_ = false;
    out = m->get<std::string>();
    return true;
  }

  bool unsigned_number(std::size_t index, const char* name, std::uint64_t& out) {
    const json* m = member(index, name);
    // The JSON parser stores 120 as unsigned, -1 as signed and 120.0 as a float, so only the first
    // is taken.
    if (m == nullptr || !m->is_number_unsigned()) return readable_ = false;
    out = m->get<std::uint64_t>();
    return true;
  }

 private:
  const json& value_;
  bool readable_;
};

json text_or_null(const std::optional<std::string>& text) {
  return text ? json(*text) : json(nullptr);
}

}  // namespace

std::optional<WebAppleStart> read_web_apple_start(const json& value) {
  RecordReader r(value, 4);
  WebAppleStart start;
  if (r.text(0, "authorizationUrl", start.authorization_url) &&
      r.unsigned_number(1, "expiresIn", start.expires_in) &&
      r.text(2, "pollToken", start.poll_token) && r.text(3, "sessionId", start.session_id)) {
    return start;
  }
  return std::nullopt;
}

std::optional<WebAppleCredential> read_web_apple_credential(const json& value) {
  RecordReader r(value, 6);
  WebAppleCredential c;
  if (r.text(0, "apple_id", c.apple_id) && r.text(1, "authorizationCode", c.authorization_code) &&
      r.optional_text(2, "email", c.email) && r.text(3, "identityToken", c.identity_token) &&
      r.optional_text(4, "name", c.name) && r.text(5, "nonce", c.nonce)) {
    return c;
  }
  return std::nullopt;
}

std::optional<WebApplePoll> read_web_apple_poll(const json& value) {
  RecordReader r(value, 2);
  if (!r.readable()) return std::nullopt;
  WebApplePoll poll;
  const json* credential = r.member(0, "credential");
  // The credential is judged before the status. A null one is normal, as in [null, "pending"], but
  // a malformed one rejects the whole reply whatever its status says.
  if (credential != nullptr && !credential->is_null()) {
    poll.credential = read_web_apple_credential(*credential);
    if (!poll.credential) return std::nullopt;
  }
  if (!r.text(1, "status", poll.status)) return std::nullopt;
  return poll;
}

bool is_safe_apple_start(const WebAppleStart& start) {
  // The prefix runs through the "?", so scheme, host and path are fixed and only the query can
  // vary.
  return start.authorization_url.starts_with(kAppleAuthorizePrefix) &&
         is_openable_address(start.authorization_url) &&
         start.poll_token.size() >= kMinTokenBytes && start.session_id.size() >= kMinTokenBytes;
}

std::chrono::seconds apple_sign_in_window(std::uint64_t expires_in) {
  // Clamping comes before the conversion to a signed count, so a huge value cannot turn negative:
  // 10 gives 30 s, 120 stays 120 s and 900 gives 300 s.
  return std::chrono::seconds(std::clamp(expires_in, kMinWindowSeconds, kMaxWindowSeconds));
}

Outcome<WebAppleCredential> require_web_credential(const WebApplePoll& poll) {
  if (!poll.credential) return fail("APPLE_AUTH_INVALID_CREDENTIAL: missing web credential");
  return *poll.credential;
}

Outcome<std::optional<WebAppleCredential>> apple_poll_step(const WebApplePoll& poll) {
  // The credential is looked at only for "complete"; with another status it is ignored.
  if (poll.status == "pending") return std::optional<WebAppleCredential>{};
  if (poll.status == "complete") {
    Outcome<WebAppleCredential> credential = require_web_credential(poll);
    if (!credential) return credential.failure();
    return std::optional<WebAppleCredential>{std::move(credential.value())};
  }
  if (poll.status == "expired") return fail("APPLE_AUTH_EXPIRED: web sign-in expired");
  if (poll.status == "cancelled") return fail("APPLE_AUTH_CANCELLED: user cancelled");
  if (poll.status == "failed") return fail("APPLE_AUTH_FAILED: Apple rejected the credential");
  // An unlisted status ends the sign-in instead of being polled again.
  return fail("APPLE_AUTH_UNAVAILABLE: unknown web sign-in status");
}

std::string apple_browser_error(const std::string& description) {
  return "APPLE_AUTH_UNAVAILABLE: could not open browser: " + description;
}

json apple_poll_body(const WebAppleStart& start) {
  return json{{"pollToken", start.poll_token}, {"sessionId", start.session_id}};
}

json apple_sign_in_body(const WebAppleCredential& c) {
  // A missing email or name is sent as an explicit null, so the set of keys stays the same.
  return json{{"apple_id", c.apple_id},         {"authorizationCode", c.authorization_code},
              {"email", text_or_null(c.email)}, {"identityToken", c.identity_token},
              {"login_platform", "windows"},    {"login_type", "apple_login"},
              {"name", text_or_null(c.name)},   {"nonce", c.nonce},
              {"register_platform", "windows"}};
}

json apple_bind_body(const WebAppleCredential& c) {
  return json{{"apple_id", c.apple_id},
              {"authorizationCode", c.authorization_code},
              {"bind_type", 0},
              {"identityToken", c.identity_token},
              {"name", text_or_null(c.name)},
              {"nonce", c.nonce}};
}

}  // namespace sorvanta
