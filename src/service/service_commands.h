#pragma once

#include <optional>
#include <string>

#include "core/json_text.h"
#include "core/outcome.h"
#include "service/api_paths.h"
#include "service/api_reply.h"
#include "service/service_env.h"

namespace sorvanta {

// Whether a session is saved; the token itself never leaves the native side.
Outcome<bool> has_access_token(const ServiceEnv& env);

// Deletes the saved session; clearing when there is none succeeds.
Outcome<Done> clear_access_token(const ServiceEnv& env);

// The relay's common body: path check, saved session, fixed headers, one
// request, the reply as ApiResult whatever its status. A GET carries no body;
// other methods carry `body`, or {} when it is absent or null.
Outcome<ApiResult> proxy_api_request(const ServiceEnv& env, ApiMethod method,
                                     const std::string& path, const std::optional<json>& body,
                                     const std::optional<std::string>& language);

Outcome<ApiResult> api_get(const ServiceEnv& env, const std::string& path,
                           const std::optional<std::string>& language);
Outcome<ApiResult> api_request(const ServiceEnv& env, const std::string& method,
                               const std::string& path, const std::optional<json>& body,
                               const std::optional<std::string>& language);

}  // namespace sorvanta
