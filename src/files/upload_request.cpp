/*
 * Sends one file to the service as a multipart POST that carries the saved token. The steps run in
 * order and the first failure ends the call, so nothing is sent without a token.
 */
#include "files/upload_request.h"

#include "service/api_client.h"
#include "service/saved_session.h"

namespace sorvanta {

Outcome<std::string> require_session(const std::optional<std::string>& token) {
  if (!token) return fail("SORVANTA_AUTH_REQUIRED");
  return *token;
}

Outcome<ApiResult> post_file_part(const FilesEnv& env, const std::string& path,
                                  const MultipartFile& part,
                                  const std::optional<std::string>& language,
                                  SendFailureText send_failure) {
  Outcome<std::optional<std::string>> saved = read_session(env.credentials);
  if (!saved) return saved.failure();
  // A session that could not be read has already failed above; one that was read but holds no
  // token fails here.
  Outcome<std::string> token = require_session(*saved);
  if (!token) return token.failure();
  const AppConfig& config = *env.config;
  Outcome<ApiClient> client = build_api_client(config, config.version, language, *token);
  if (!client) return client.failure();

  Outcome<std::string> boundary = random_multipart_boundary();
  if (!boundary) return boundary.failure();
  MultipartBody body = encode_multipart(part, *boundary);
  // The content type comes from the encoded body, because it has to name the same boundary.
  ApiRequest request{"POST", api_url(config, path), std::move(body.bytes), body.content_type};
  Outcome<ApiReply> reply = client->send(request);
  if (!reply) return fail(send_failure(reply.error()));
  return read_api_response(*reply);
}

}  // namespace sorvanta
