/*
 * Builds a client for a single POST from the configured version and address, sends the body and
 * converts the reply.
 */
#include "account/code_request.h"

#include "service/api_client.h"

namespace sorvanta {

Outcome<ApiResult> post_code_request(const AccountEnv& env, const std::string& path,
                                     const json& body, const std::optional<std::string>& token,
                                     const std::optional<std::string>& language,
                                     const std::string& send_failure) {
  const AppConfig& config = *env.config;
  Outcome<ApiClient> client = build_api_client(config, config.version, language, token);
  if (!client) return client.failure();
  Outcome<ApiReply> reply = client->send_json("POST", api_url(config, path), body);
  // Only a failed send gets the caller's prefix; a failure to build the client is returned in its
  // own words.
  if (!reply) return fail(send_failure + ": " + reply.error());
  return read_api_response(*reply);
}

}  // namespace sorvanta
