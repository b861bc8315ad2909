/*
 * Decides whether the service's replies for a QR sign-in can be used. A start reply passes through
 * parse_qr_start, which requires an accepted status, reads the members, checks the tokens and
 * finally matches the QR payload against the session and the web site. The first failed check ends
 * the work with its own message, and no partly checked reply is returned. The functions keep no
 * state.
 */
#include "account/qr_login_checks.h"

#include <algorithm>
#include <map>
#include <optional>

#include "account/site_address.h"
#include "service/saved_session.h"

namespace sorvanta {
namespace {

constexpr std::uint64_t kDefaultPollMs = 2000;
constexpr std::uint64_t kMinPollMs = 1000;
constexpr std::uint64_t kMaxPollMs = 5000;
constexpr std::size_t kMinExpiryText = 20;

// Explicit ASCII ranges keep the result independent of the locale and reject bytes above 127, even
// where char is signed.
bool is_token_byte(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
         c == '_';
}

// Absent and non-text members both become "", which the length checks in parse_qr_start then
// reject.
std::string text_member(const json& object, const char* key) {
  auto found = object.find(key);
  return found != object.end() && found->is_string() ? found->get<std::string>() : std::string{};
}

}  // namespace

bool is_opaque_token(std::string_view text) {
  return text.size() >= 24 && text.size() <= 96 &&
         std::all_of(text.begin(), text.end(), is_token_byte);
}

std::uint64_t qr_poll_interval(const json* value) {
  if (value == nullptr) return kDefaultPollMs;
  // For example, 200 becomes 1000, 3000 stays and 60000 becomes 5000.
  if (value->is_number_unsigned()) {
    return std::clamp(value->get<std::uint64_t>(), kMinPollMs, kMaxPollMs);
  }
  // A non-negative number may also be stored as signed, for instance when the JSON was built in
  // code. The sign is tested before the cast, since -1 would otherwise wrap to a huge value and
  // clamp to 5000 instead of giving the default 2000.
  if (value->is_number_integer() && value->get<std::int64_t>() >= 0) {
    return std::clamp(static_cast<std::uint64_t>(value->get<std::int64_t>()), kMinPollMs,
                      kMaxPollMs);
  }
  return kDefaultPollMs;
}

bool is_accepted_reply(long status, const json& body) {
  if (status < 200 || status > 299 || !body.is_object()) return false;
  auto error = body.find("error");
  // A missing "error", the text "0" and the float 0.0 are all refused, even with status 200.
  return error != body.end() && error->is_number_integer() && *error == 0;
}

Outcome<Done> check_qr_payload(std::string_view payload, std::string_view session_id,
                               std::string_view host) {
  std::optional<WebAddress> address = parse_web_address(payload);
  if (!address) return fail("Sorvanta returned an invalid QR sign-in code");
  if (!is_site_address(*address, host, "/app/qr-login") || address->fragment) {
    return fail("Sorvanta returned an untrusted QR sign-in code");
  }
  std::map<std::string, std::string> fields;
  for (auto& [name, value] : form_fields(address->query.value_or(""))) {
    // When a name is repeated the last value wins, so "session=a&session=b" is compared as b.
    fields.insert_or_assign(name, value);
  }
  auto session = fields.find("session");
  auto app = fields.find("app");
  auto challenge = fields.find("challenge");
  // The payload must name the same session as the reply around it, so a code for another session
  // is refused. Extra query fields are ignored.
  if (session == fields.end() || session->second != session_id || app == fields.end() ||
      app->second != "sorvanta" || challenge == fields.end() ||
      !is_opaque_token(challenge->second)) {
    return fail("Sorvanta returned an invalid QR sign-in code");
  }
  return Done{};
}

Outcome<QrStartReply> parse_qr_start(long status, const json& body, std::string_view host) {
  if (!is_accepted_reply(status, body)) {
    return fail(response_message(body, "Could not start QR sign-in"));
  }
  auto data = body.find("data");
  if (data == body.end() || !data->is_object()) {
    return fail("Sorvanta returned an invalid QR sign-in response");
  }
  auto secret = data->find("browserSecret");
  // The secret is tested apart from the other members so that its absence gets its own message.
  if (secret == data->end() || !secret->is_string()) {
    return fail("Sorvanta returned an invalid QR sign-in secret");
  }
  auto interval = data->find("pollIntervalMs");
  QrStartReply reply{text_member(*data, "sessionId"), text_member(*data, "qrPayload"),
                     text_member(*data, "expiresAt"),
                     qr_poll_interval(interval == data->end() ? nullptr : &*interval),
                     secret->get<std::string>()};
  // The session id is checked before the payload, because check_qr_payload compares the payload
  // with it. The expiry is tested for length only, not parsed as a date.
  if (!is_opaque_token(reply.session_id) || reply.expires_at.size() < kMinExpiryText ||
      !is_opaque_token(reply.browser_secret)) {
    return fail("Sorvanta returned an invalid QR sign-in response");
  }
  Outcome<Done> payload = check_qr_payload(reply.qr_payload, reply.session_id, host);
  if (!payload) return payload.failure();
  return reply;
}

}  // namespace sorvanta
