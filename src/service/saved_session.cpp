/*
 * Keeps the session's bearer token in one keyring entry and takes it out of sign-in replies before
 * they go further. Saving, reading and clearing each pass through open_entry first, so an unusable
 * store is reported differently from a single failed operation. finish_sign_in ties the parts
 * together: it judges the reply, removes the token and saves it.
 */
#include "service/saved_session.h"

#include "core/unicode_text.h"

namespace sorvanta {
namespace {

// On success the pointer is never null, so callers use it without a further check.
Outcome<CredentialStore*> open_entry(CredentialStore* store) {
  if (store == nullptr) return fail("keychain unavailable: no credential store");
  Outcome<Done> opened = store->open(kSessionService, kSessionAccount);
  if (!opened) return fail("keychain unavailable: " + opened.error());
  return store;
}

// The "error" value must be an integer: 0 counts, while 0.0, "0", false or a missing key do not.
bool is_sign_in_success(const ApiResult& reply) {
  if (reply.status < 200 || reply.status > 299 || !reply.body.is_object()) return false;
  auto error = reply.body.find("error");
  if (error == reply.body.end()) return false;
  if (error->is_number_unsigned()) return error->get<std::uint64_t>() == 0;
  if (error->is_number_integer()) return error->get<std::int64_t>() == 0;
  return false;
}

}  // namespace

Outcome<Done> save_session(CredentialStore* store, const std::string& token) {
  std::string_view trimmed = trim_unicode_space(token);
  // Measured after trimming, so 8192 bytes with white space around them are still accepted.
  if (trimmed.empty() || trimmed.size() > kSessionTokenMaxBytes) {
    return fail("Sorvanta returned an invalid session");
  }
  Outcome<CredentialStore*> entry = open_entry(store);
  if (!entry) return entry.failure();
  Outcome<Done> written = (*entry)->write(kSessionService, kSessionAccount, std::string(trimmed));
  if (!written) return fail("could not save the session: " + written.error());
  return Done{};
}

Outcome<std::optional<std::string>> read_session(CredentialStore* store) {
  Outcome<CredentialStore*> entry = open_entry(store);
  if (!entry) return entry.failure();
  Outcome<std::optional<std::string>> secret = (*entry)->read(kSessionService, kSessionAccount);
  if (!secret) return fail("could not read the saved session: " + secret.error());
  // A blank secret counts as signed out. Any other is answered untrimmed.
  if (!secret->has_value() || trim_unicode_space(**secret).empty()) {
    return std::optional<std::string>();
  }
  return std::move(secret.value());
}

Outcome<Done> clear_session(CredentialStore* store) {
  Outcome<CredentialStore*> entry = open_entry(store);
  if (!entry) return entry.failure();
  Outcome<Done> removed = (*entry)->remove(kSessionService, kSessionAccount);
  if (!removed) return fail("could not clear the session: " + removed.error());
  return Done{};
}

std::optional<std::string> take_access_token(json& reply) {
  if (!reply.is_object()) return std::nullopt;
  auto found = reply.find("accessToken");
  if (found == reply.end()) return std::nullopt;
  std::optional<std::string> token;
  // Copied out before the erase, which invalidates `found`.
  if (found->is_string()) token = found->get<std::string>();
  reply.erase(found);
  return token;
}

Outcome<ApiResult> finish_sign_in(CredentialStore* store, ApiResult reply) {
  const bool signed_in = is_sign_in_success(reply);
  // Taken before the early return below, so a refused sign-in that carries a token loses it too.
  std::optional<std::string> token = take_access_token(reply.body);
  if (!signed_in) return reply;
  if (!token) return fail("Sorvanta did not return a session");
  Outcome<Done> saved = save_session(store, *token);
  if (!saved) return saved.failure();
  return reply;
}

std::string response_message(const json& reply, const std::string& fallback) {
  if (!reply.is_object()) return fallback;
  auto message = reply.find("message");
  if (message == reply.end() || !message->is_string()) return fallback;
  // The reference avoids a copy; get_ref throws on another type, so the is_string check has to
  // come first.
  const std::string& text = message->get_ref<const std::string&>();
  if (trim_unicode_space(text).empty()) return fallback;
  return text;
}

}  // namespace sorvanta
