/*
 * Carries a page's request to the service: the path is checked, the saved token read, the client
 * built, the request sent and the reply turned into an ApiResult. The order matters, because a
 * refused path never reaches the keyring or the network. api_get and api_request are thin entries
 * to proxy_api_request, which does the work.
 */
#include "service/api_client.h"
#include "service/saved_session.h"
#include "service/service_commands.h"

namespace sorvanta {

Outcome<ApiResult> proxy_api_request(const ServiceEnv& env, ApiMethod method,
                                     const std::string& path, const std::optional<json>& body,
                                     const std::optional<std::string>& language) {
  Outcome<std::string> checked = check_api_path(method, path);
  if (!checked) return checked.failure();

  Outcome<std::optional<std::string>> token = read_session(env.credentials);
  if (!token) return token.failure();
  // The token is read for public paths as well, so a keyring failure stops those too; only a
  // missing token is excused for them, and a saved one is still sent.
  if (!token->has_value() && !is_public_read_path(method, *checked)) {
    return fail("SORVANTA_AUTH_REQUIRED");
  }

  const AppConfig& config = *env.config;
  Outcome<ApiClient> client = build_api_client(config, config.version, language, *token);
  if (!client) return client.failure();

  ApiRequest request;
  request.method = api_method_text(method);
  // The URL is built from the checked path, not from `path`, which may still hold leading slashes
  // or white space.
  request.url = api_url(config, *checked);
  if (method != ApiMethod::Get) {
    const json payload = body && !body->is_null() ? *body : json::object();
    // Compact JSON; invalid UTF-8 in a page's text is replaced, where the default handler would
    // throw.
    request.body = payload.dump(-1, ' ', false, json::error_handler_t::replace);
    request.content_type = "application/json";
  }

  // The transport's own text may name hosts or addresses; the page gets the code.
  Outcome<ApiReply> reply = client->send(request);
  if (!reply) return fail(kNetworkError);
  return read_api_response(*reply);
}

Outcome<ApiResult> api_get(const ServiceEnv& env, const std::string& path,
                           const std::optional<std::string>& language) {
  return proxy_api_request(env, ApiMethod::Get, path, std::nullopt, language);
}

Outcome<ApiResult> api_request(const ServiceEnv& env, const std::string& method,
                               const std::string& path, const std::optional<json>& body,
                               const std::optional<std::string>& language) {
  std::optional<ApiMethod> parsed = api_method_from_text(method);
  if (!parsed) return fail("unknown request method " + method);
  return proxy_api_request(env, *parsed, path, body, language);
}

}  // namespace sorvanta
