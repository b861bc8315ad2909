#pragma once

#include <optional>
#include <string>

#include "core/json_text.h"
#include "core/outcome.h"
#include "service/api_reply.h"
#include "service/credential_store.h"

namespace sorvanta {

// The one keyring entry that holds the session's bearer token. The names stay
// the same from version to version so a saved session survives an update.
inline constexpr const char* kSessionService = "com.veltrop.sorvanta.desktop";
inline constexpr const char* kSessionAccount = "access-token";
inline constexpr std::size_t kSessionTokenMaxBytes = 8192;

// Saves the token trimmed of white space. Fails with "Sorvanta returned an
// invalid session" (empty or over 8192 bytes, store untouched), "keychain
// unavailable: {cause}" or "could not save the session: {cause}"; a failed
// save leaves the earlier entry as it was.
Outcome<Done> save_session(CredentialStore* store, const std::string& token);

// The saved token as stored, or nullopt when there is none (or it is blank).
// Fails with "keychain unavailable: {cause}" or "could not read the saved
// session: {cause}".
Outcome<std::optional<std::string>> read_session(CredentialStore* store);

// Deletes the entry; a missing one is fine. Fails with "keychain unavailable:
// {cause}" or "could not clear the session: {cause}".
Outcome<Done> clear_session(CredentialStore* store);

// Removes "accessToken" from an object reply whatever its value; answers it
// when it was a text.
std::optional<std::string> take_access_token(json& reply);

// Every sign-in reply passes through here: the token is always removed; on a
// 2xx reply whose "error" is the integer 0 it is saved ("Sorvanta did not
// return a session" without one, or the save's failure). The answer never
// holds the token.
Outcome<ApiResult> finish_sign_in(CredentialStore* store, ApiResult reply);

// The reply's top-level "message" when it holds more than white space (as it
// is), else the fallback.
std::string response_message(const json& reply, const std::string& fallback);

}  // namespace sorvanta
