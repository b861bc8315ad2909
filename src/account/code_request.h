#pragma once

#include <optional>
#include <string>

#include "account/account_env.h"
#include "core/json_text.h"
#include "core/outcome.h"
#include "service/api_reply.h"

namespace sorvanta {

// One JSON POST of the code commands to a fixed service path: a fresh client,
// the reply read as an ApiResult. A transport failure answers
// "{send_failure}: {the client's description}".
Outcome<ApiResult> post_code_request(const AccountEnv& env, const std::string& path,
                                     const json& body, const std::optional<std::string>& token,
                                     const std::optional<std::string>& language,
                                     const std::string& send_failure);

}  // namespace sorvanta
