#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/json_text.h"
#include "core/outcome.h"

namespace sorvanta {

// The validated start reply of a QR sign-in. The browser secret stays native.
struct QrStartReply {
  std::string session_id;
  std::string qr_payload;
  std::string expires_at;
  std::uint64_t poll_interval_ms = 0;
  std::string browser_secret;
};

// 24 to 96 ASCII letters, digits, "-" or "_": session ids, browser secrets
// and payload challenges.
bool is_opaque_token(std::string_view text);

// The service's poll interval clamped to 1000..5000 ms; 2000 when it is not a
// non-negative integer.
std::uint64_t qr_poll_interval(const json* value);

// A reply is accepted when its status is 2xx and its "error" is the integer 0.
bool is_accepted_reply(long status, const json& body);

// The payload is trusted only as an https address on the web site (`host` or
// its "www." form) at "/app/qr-login", default port, no credentials, no
// fragment; its query names this session, the app and a well-formed challenge.
Outcome<Done> check_qr_payload(std::string_view payload, std::string_view session_id,
                               std::string_view host);

// Validates the reply of the start request.
Outcome<QrStartReply> parse_qr_start(long status, const json& body, std::string_view host);

}  // namespace sorvanta
