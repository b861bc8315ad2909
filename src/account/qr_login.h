/*
 * Declares the QR sign-in commands and the answers they give the page. The session id from a start
 * is what polling and cancelling take.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "account/account_env.h"
#include "core/json_text.h"
#include "core/outcome.h"

namespace sorvanta {

// What the caller of auth_qr_start learns: never the browser secret.
struct QrLoginStart {
  std::string expires_at;
  std::uint64_t poll_interval_ms = 0;
  std::string qr_payload;
  std::string session_id;
};

// An approved session is consumed within the same poll, so the caller sees "complete" or a
// failure, not "approved". The expiry is empty when the service sent none as text.
struct QrLoginPoll {
  std::optional<std::string> expires_at;
  std::string status;
};

ordered_json to_page_json(const QrLoginStart& start);
ordered_json to_page_json(const QrLoginPoll& poll);

Outcome<QrLoginStart> auth_qr_start(const AccountEnv& env,
                                    const std::optional<std::string>& language);
Outcome<QrLoginPoll> auth_qr_poll(const AccountEnv& env, const std::string& session_id,
                                  const std::optional<std::string>& language);
Outcome<Done> auth_qr_cancel(const AccountEnv& env, const std::string& session_id,
                             const std::optional<std::string>& language);

}  // namespace sorvanta
