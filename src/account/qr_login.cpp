/*
 * Drives a QR sign-in from start to token. Starting asks the service for a session, validates the
 * reply and stores the browser secret in env.qr_login; the caller gets the session id but not the
 * secret. Polling and cancelling look the secret up by that id and send it as a header. An
 * approved poll goes straight on to consume the session, and finish_sign_in handles the resulting
 * reply. A session's entry is removed once it has ended, so a later poll with the same id fails.
 */
#include "account/qr_login.h"

#include "account/qr_login_checks.h"
#include "account/qr_login_state.h"
#include "account/site_address.h"
#include "core/header_value.h"
#include "service/api_client.h"
#include "service/api_reply.h"
#include "service/saved_session.h"

namespace sorvanta {
namespace {

constexpr const char* kSessionsPath = "v1/auth/qr/sessions";
constexpr const char* kSecretHeader = "x-qr-browser-secret: ";

// The secret travels only in this header; it is never part of an answer.
ApiRequest session_request(const AppConfig& config, std::string method, const std::string& path,
                           const std::string& secret) {
  // The request starts with no body and no content type, which suits GET and DELETE;
  // consume_session fills both in for its POST.
  ApiRequest request{std::move(method), api_url(config, path), std::nullopt, ""};
  request.headers.push_back(kSecretHeader + secret);
  return request;
}

// The id goes into the path unescaped, so callers must have checked it with is_opaque_token, whose
// alphabet has no "/", "?" or "%".
std::string session_path(const std::string& session_id, const char* suffix = "") {
  return std::string(kSessionsPath) + "/" + session_id + suffix;
}

// Sends one request and reads its reply; a transport failure becomes
// "{failure}: {the client's description}".
Outcome<ApiResult> exchange(const ApiClient& client, const ApiRequest& request,
                            const std::string& failure) {
  Outcome<ApiReply> reply = client.send(request);
  if (!reply) return fail(failure + ": " + reply.error());
  return read_api_response(*reply);
}

// No bearer token is given to the client; session requests are identified by the secret header
// instead.
Outcome<ApiClient> qr_client(const AccountEnv& env, const std::optional<std::string>& language) {
  return build_api_client(*env.config, env.config->version, language, std::nullopt);
}

// There are three results to tell apart: a failure when the state cannot be used, an empty
// optional when the session is not held, and the secret itself.
Outcome<std::optional<std::string>> stored_secret(const AccountEnv& env,
                                                  const std::string& session_id) {
  if (env.qr_login == nullptr) return fail(kQrStateUnavailable);
  return env.qr_login->secret_of(session_id);
}

Outcome<Done> forget_session(const AccountEnv& env, const std::string& session_id) {
  if (env.qr_login == nullptr) return fail(kQrStateUnavailable);
  return env.qr_login->remove(session_id);
}

// A member of another type counts as absent, so a numeric "expiresAt" reaches the page as null
// instead of failing the poll.
std::optional<std::string> text_of(const json& object, const char* key) {
  auto found = object.find(key);
  if (found == object.end() || !found->is_string()) return std::nullopt;
  return found->get<std::string>();
}

// Trades an approved session for a bearer token, which finish_sign_in saves.
Outcome<QrLoginPoll> consume_session(const AccountEnv& env, const ApiClient& client,
                                     const std::string& session_id, const std::string& secret,
                                     std::optional<std::string> expires_at) {
  ApiRequest request =
      session_request(*env.config, "POST", session_path(session_id, "/consume"), secret);
  // The request carries an empty JSON object, not an empty body, to match its content type.
  request.body = "{}";
  request.content_type = "application/json";
  Outcome<ApiResult> reply = exchange(client, request, "Could not finish QR sign-in");
  if (!reply) return reply.failure();
  Outcome<ApiResult> signed_in = finish_sign_in(env.credentials, std::move(reply.value()));
  if (!signed_in) return signed_in.failure();
  // The check runs on what finish_sign_in returned, because the original reply was moved into it.
  if (!is_accepted_reply(signed_in->status, signed_in->body)) {
    return fail(response_message(signed_in->body, "Could not finish QR sign-in"));
  }
  // The entry goes only after an accepted reply. If the consume fails earlier, the secret stays,
  // and a later poll that still finds the session approved can try again until the entry expires
  // or is evicted.
  Outcome<Done> forgotten = forget_session(env, session_id);
  if (!forgotten) return forgotten.failure();
  return QrLoginPoll{std::move(expires_at), "complete"};
}

}  // namespace

ordered_json to_page_json(const QrLoginStart& start) {
  ordered_json out = ordered_json::object();
  out["expiresAt"] = start.expires_at;
  out["pollIntervalMs"] = start.poll_interval_ms;
  out["qrPayload"] = start.qr_payload;
  out["sessionId"] = start.session_id;
  return out;
}

ordered_json to_page_json(const QrLoginPoll& poll) {
  ordered_json out = ordered_json::object();
  // The key is kept with null when there is no expiry, so the page finds the same two members in
  // each answer.
  out["expiresAt"] = poll.expires_at ? ordered_json(*poll.expires_at) : ordered_json(nullptr);
  out["status"] = poll.status;
  return out;
}

Outcome<QrLoginStart> auth_qr_start(const AccountEnv& env,
                                    const std::optional<std::string>& language) {
  Outcome<ApiClient> client = qr_client(env, language);
  if (!client) return client.failure();
  // The escaped bytes are the UTF-8 form of a middle dot, independent of the source file's
  // encoding. The space after them matters: a hex digit there would be read as part of the escape.
  json body = {{"deviceLabel", "Sorvanta Studio " + env.config->version + " \xC2\xB7 windows"}};
  ApiRequest request{"POST", api_url(*env.config, kSessionsPath), body.dump(), "application/json"};
  Outcome<ApiResult> reply = exchange(*client, request, "Could not start QR sign-in");
  if (!reply) return reply.failure();
  // The QR payload is checked against the configured website's host, so changing website_origin
  // also changes which codes are accepted.
  Outcome<QrStartReply> start =
      parse_qr_start(reply->status, reply->body, site_host(env.config->website_origin));
  if (!start) return start.failure();
  if (env.qr_login == nullptr) return fail(kQrStateUnavailable);
  // The secret must be stored before the session id is handed out, since polling and cancelling
  // can find it only there.
  Outcome<Done> stored = env.qr_login->insert(start->session_id, start->browser_secret);
  if (!stored) return stored.failure();
  return QrLoginStart{start->expires_at, start->poll_interval_ms, start->qr_payload,
                      start->session_id};
}

Outcome<QrLoginPoll> auth_qr_poll(const AccountEnv& env, const std::string& session_id,
                                  const std::optional<std::string>& language) {
  if (!is_opaque_token(session_id)) return fail("Invalid QR sign-in session");
  Outcome<std::optional<std::string>> secret = stored_secret(env, session_id);
  if (!secret) return secret.failure();
  if (!*secret) return fail("QR sign-in session is no longer available");
  // The secret becomes part of a raw header line, so characters a header value may not hold have
  // to be refused before session_request builds it.
  if (!header_value_allowed(**secret)) return fail("Invalid QR sign-in secret");

  Outcome<ApiClient> client = qr_client(env, language);
  if (!client) return client.failure();
  Outcome<ApiResult> reply =
      exchange(*client, session_request(*env.config, "GET", session_path(session_id), **secret),
               "Could not check QR sign-in");
  if (!reply) return reply.failure();
  if (!is_accepted_reply(reply->status, reply->body)) {
    return fail(response_message(reply->body, "Could not check QR sign-in"));
  }
  auto data = reply->body.find("data");
  if (data == reply->body.end() || !data->is_object()) {
    return fail("Sorvanta returned an invalid QR sign-in status");
  }
  // A missing or non-text status becomes "", which matches no branch below and ends in the unknown
  // status failure.
  std::string status = text_of(*data, "status").value_or("");
  std::optional<std::string> expires_at = text_of(*data, "expiresAt");

  // These two leave the entry in place, so the caller can poll again with the same id.
  if (status == "pending" || status == "scanned") return QrLoginPoll{expires_at, status};
  // These statuses are final: the secret has no further use and is dropped before the status is
  // reported.
  if (status == "expired" || status == "cancelled" || status == "rejected") {
    Outcome<Done> forgotten = forget_session(env, session_id);
    if (!forgotten) return forgotten.failure();
    return QrLoginPoll{expires_at, status};
  }
  if (status == "approved") {
    return consume_session(env, *client, session_id, **secret, std::move(expires_at));
  }
  return fail("Sorvanta returned an unknown QR sign-in status");
}

Outcome<Done> auth_qr_cancel(const AccountEnv& env, const std::string& session_id,
                             const std::optional<std::string>& language) {
  if (!is_opaque_token(session_id)) return fail("Invalid QR sign-in session");
  Outcome<std::optional<std::string>> secret = stored_secret(env, session_id);
  if (!secret) return secret.failure();
  // A session that is no longer held counts as cancelled, and no request is sent. A second cancel,
  // or one after the sign-in completed, therefore succeeds.
  if (!*secret) return Done{};

  Outcome<ApiClient> client = qr_client(env, language);
  if (!client) return client.failure();
  if (!header_value_allowed(**secret)) return fail("Invalid QR sign-in secret");
  Outcome<ApiResult> reply =
      exchange(*client, session_request(*env.config, "DELETE", session_path(session_id), **secret),
               "Could not cancel QR sign-in");
  // A failed or refused cancel keeps the secret, so the caller can try again.
  if (!reply) return reply.failure();
  if (!is_accepted_reply(reply->status, reply->body)) {
    return fail(response_message(reply->body, "Could not cancel QR sign-in"));
  }
  return forget_session(env, session_id);
}

}  // namespace sorvanta
